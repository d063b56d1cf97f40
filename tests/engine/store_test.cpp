/*
 * Checks that a store keeps its values through reopening, damage, full disks, kills and many
 * threads. Values are written and read in memory, and `flush`, `flushAndWait`, a reopen or the end
 * of the process brings them to an SQLite file. A file that is damaged or refuses writes is set
 * aside under a name ending in ".damaged" and replaced by a new one that takes over what could be
 * read. Several tests lower the file size limit to imitate a full disk, or fork a writer and let
 * it be killed. The main process closes its own store before it changes the file or forks.
 */
#include "engine/storage/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

class StoreTest : public testing::Test {
protected:
    // Declared before the path that is built from it, and destroyed after the store that has its
    // file there.
    TempFolder folder;
    std::string path = folder.path() + "store";
    Store saved;
};

TEST_F(StoreTest, AbsentKeysReadAsNothingAndOnlyNumbersConvert) {
    saved.writeInt("state", 2);
    saved.writeString("text", "7");
    saved.writeFloat("huge", 1e30f);

    // Keys are told apart by case, so "State" is absent.
    EXPECT_FALSE(saved.readBool("State"));
    EXPECT_EQ(saved.readFloat("absent"), 0);
    EXPECT_EQ(saved.readString("absent"), "");
    EXPECT_TRUE(saved.readBool("state"));
    EXPECT_EQ(saved.readString("state"), "");
    EXPECT_EQ(saved.readInt("text"), 0);
    // A float beyond the range of an int is held at the limit, where a plain cast would be
    // undefined.
    EXPECT_EQ(saved.readInt("huge"), INT_MAX);
}

TEST_F(StoreTest, ValuesComeBackExactlyAfterAReopen) {
    const float floats[] = {0.89f, 1, 0.000001f, FLT_MAX, FLT_TRUE_MIN, -INFINITY};
    // The `s` suffix keeps the text beyond the zero byte. The quotes and the byte 0xff, which is
    // not valid UTF-8, must come through unchanged too.
    const std::string awkward = "it's\0 \xff\"; DROP TABLE entries"s;
    ASSERT_TRUE(saved.open(path));
    saved.writeInt("erased", 1);
    // Puts the key into the file first, so that the erase has something to remove there and not
    // just in memory.
    saved.flushAndWait();
    saved.erase("erased");
    for (int i = 0; i < std::ssize(floats); ++i) saved.writeFloat(std::to_string(i), floats[i]);
    saved.writeInt("lowest", INT_MIN);
    saved.writeString(awkward, awkward);
    // Must stay text: taken for a number it would come back as 7.
    saved.writeString("digits", "007");

    // Opening again without a flush must itself save what is still pending.
    ASSERT_TRUE(saved.open(path));
    for (int i = 0; i < std::ssize(floats); ++i) EXPECT_EQ(saved.readFloat(std::to_string(i)), floats[i]);
    EXPECT_EQ(saved.readInt("lowest"), INT_MIN);
    EXPECT_EQ(saved.readString(awkward), awkward);
    EXPECT_EQ(saved.readString("digits"), "007");
    EXPECT_FALSE(saved.contains("erased"));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndSavingGoesOn) {
    ASSERT_TRUE(saved.open(path));
    for (int i = 0; i < 2000; ++i) saved.writeInt("key" + std::to_string(i), i);
    saved.close();
    const std::string whole = *files().read(path);
    const std::size_t middle = whole.size() / 2;

    // The three kinds of damage are a file of another kind, one cut off halfway, and one with 5000
    // bytes overwritten in the middle. The last one is what the rescue at the end of the test
    // draws on.
    for (const std::string& damaged : {"not a database at all"s, whole.substr(0, middle),
                                       std::string(whole).replace(middle, 5000, 5000, '\xff')}) {
        folder.write("store", damaged);
        ASSERT_TRUE(saved.open(path));
        // The newest damaged file takes this name in each round, although the rounds before left
        // one there too.
        EXPECT_TRUE(files().read(path + ".damaged") == damaged);
        saved.writeInt("level", 3);
        ASSERT_TRUE(saved.open(path));
        EXPECT_EQ(saved.readInt("level"), 3);
        saved.close();
    }
    ASSERT_TRUE(saved.open(path));
    EXPECT_EQ(saved.readInt("key1"), 1) << "what lay before the damage is rescued";
}

/// Changes the file behind the store's back, as another program might.
void runOn(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    // On failure this leaves only the helper, and the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST_F(StoreTest, AFileThatRefusesEveryWriteIsSetAsideAndSavingGoesOn) {
    // In turn: a trigger that aborts every insert, a view in place of the table, which takes no
    // inserts, and directories where SQLite wants its shared memory and log files.
    const std::function<void()> refusals[] = {
        [this] {
            runOn(path, "CREATE TRIGGER no BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END");
        },
        [this] {
            runOn(path,
                  "CREATE TABLE kept AS SELECT * FROM entries; DROP TABLE entries;"
                  "CREATE VIEW entries AS SELECT * FROM kept");
        },
        [this] { std::filesystem::create_directory(path + "-shm"); },
        [this] { std::filesystem::create_directory(path + "-wal"); },
    };
    ASSERT_TRUE(saved.open(path));
    saved.writeString("language", "fr");
    saved.close();

    for (int round = 0; round < std::ssize(refusals); ++round) {
        SCOPED_TRACE(round);
        refusals[round]();
        // The result is left unchecked because some of these refusals show only at a write. What
        // counts is that the flushes below end in a working file.
        saved.open(path);
        for (int flush = 0; flush < 4; ++flush) {
            saved.writeInt("round", round);
            saved.writeInt("stars" + std::to_string(round), flush);
            saved.flushAndWait();
        }

        ASSERT_TRUE(saved.open(path));
        EXPECT_EQ(saved.readString("language"), "fr");
        EXPECT_EQ(saved.readInt("round"), round);
        // Values from earlier rounds must survive each replacement. The last of the four flushes
        // wrote 3.
        for (int earlier = 0; earlier <= round; ++earlier)
            EXPECT_EQ(saved.readInt("stars" + std::to_string(earlier)), 3);
        saved.close();
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
        EXPECT_EQ(std::filesystem::exists(path + ".damaged-2"), round >= 1);
        EXPECT_EQ(std::filesystem::exists(path + ".damaged-3"), round >= 2);
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-4")) << "only the last few are kept";
}

TEST_F(StoreTest, AFileThatRefusesWritesStaysWhereNoNewOneCanBeMade) {
    ASSERT_TRUE(saved.open(path));
    saved.writeString("language", "fr");
    saved.close();
    runOn(path, "CREATE TRIGGER no BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. With the hard limit kept, the process may raise it again
    // afterwards.
    const rlimit full{0, usual.rlim_max};
    // A write beyond the limit raises this signal, which kills the process by default. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    ASSERT_TRUE(saved.open(path));
    setrlimit(RLIMIT_FSIZE, &full);
    for (int flush = 0; flush < 4; ++flush) {
        saved.writeInt("stars", flush);
        saved.flushAndWait();
    }
    // The limit holds for the whole process, so it is lifted before anything else needs a file. An
    // ASSERT between the two calls could return with it still in force.
    setrlimit(RLIMIT_FSIZE, &usual);
    saved.close();

    ASSERT_TRUE(saved.open(path));
    EXPECT_EQ(saved.readString("language"), "fr");
    // No replacement could be written, so the old file has to stay in its place with its contents.
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(StoreTest, WorksInMemoryWhereNothingCanBeSaved) {
    // The parent of this path is a plain file, so nothing can be created below it.
    EXPECT_FALSE(saved.open(folder.write("file", "") + "/store"));
    saved.writeInt("level", 3);
    saved.flushAndWait();
    EXPECT_EQ(saved.readInt("level"), 3);
}

TEST_F(StoreTest, WritesThatMetAFullDiskAreSavedByALaterFlush) {
    ASSERT_TRUE(saved.open(path));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    saved.writeInt("kept", 1);
    saved.writeInt("changed", 1);
    saved.flushAndWait();
    setrlimit(RLIMIT_FSIZE, &usual);
    // The later flush has to save "kept" from the failed one, without putting the older 1 over
    // this 2.
    saved.writeInt("changed", 2);

    ASSERT_TRUE(saved.open(path));
    EXPECT_EQ(saved.readInt("kept"), 1);
    EXPECT_EQ(saved.readInt("changed"), 2);
}

constexpr int kKeysPerRound = 40;

// The letter repeats every 26 rounds and the number tells those apart: round 27 gives 500 times
// "b" and then "27".
std::string textOfRound(int round) {
    return std::string(500, static_cast<char>('a' + round % 26)) + std::to_string(round);
}

/// Writes round after round. The first is known to be on disk when `ready` is written to.
[[noreturn]] void writeUntilKilled(const std::string& path, int ready) {
    Store victim;
    victim.open(path);
    // Goes on from the last round saved, so rounds rise from one writer to the next.
    const int first = victim.readInt("round") + 1;
    for (int round = first;; ++round) {
        victim.writeInt("round", round);
        for (int key = 0; key < kKeysPerRound; ++key)
            victim.writeString(std::to_string(key), textOfRound(round));
        // Flushed only after the round number and its 40 texts are all set. A flush in between
        // could put half a round on disk, and the test would take it for a broken file.
        victim.flush();
        if (round != first) continue;
        victim.flushAndWait();
        if (write(ready, "!", 1) != 1) _exit(1);
    }
}

TEST_F(StoreTest, IsWholeAfterAKillAtAnyMoment) {
    Random random(1);
    int lastRound = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) writeUntilKilled(path, ready[1]);
        // The parent must drop its copy of the writing end, or `read` would wait forever for a
        // child that died without a word.
        close(ready[1]);

        // Every other kill comes early, so that some land while the file is being opened.
        char signal = 0;
        // Even attempts wait for the first round to be saved, odd ones skip the read. Starting
        // with an even one ensures that there is a round to compare from the outset.
        const bool hasSaved = attempt % 2 == 0 && read(ready[0], &signal, 1) == 1;
        usleep(random.nextInt(0, hasSaved ? 30'000 : 3000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(ready[0]);

        ASSERT_TRUE(saved.open(path));
        const int round = saved.readInt("round");
        // A writer that has signalled saved at least one round more than the last one found.
        // Otherwise the round may be the same, but not an earlier one.
        ASSERT_GE(round, lastRound + (hasSaved ? 1 : 0));
        for (int key = 0; key < kKeysPerRound; ++key) {
            ASSERT_EQ(saved.readString(std::to_string(key)), textOfRound(round));
        }
        // An SQLite connection must not be carried through a fork, and the next attempt forks.
        saved.close();
        lastRound = round;
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(StoreTest, AKillWhileARefusingFileIsReplacedLosesNothing) {
    ASSERT_TRUE(saved.open(path));
    saved.writeString("language", "fr");
    // About 1 MB of text, far beyond the limit of 64 KiB that the writer gets.
    for (int item = 0; item < 2000; ++item)
        saved.writeString("item" + std::to_string(item), textOfRound(item));
    saved.close();
    runOn(path, "CREATE TRIGGER no BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END");

    // The replacement outgrows the limit, and the kernel kills the writer in the midst of it.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        Store victim;
        victim.open(path);
        const rlimit small{64 << 10, 64 << 10};
        setrlimit(RLIMIT_FSIZE, &small);
        // Other tests in this process may have set the signal to be ignored, which a fork
        // inherits.
        std::signal(SIGXFSZ, SIG_DFL);
        for (int flush = 0; flush < 4; ++flush) {
            victim.writeInt("stars", flush);
            victim.flushAndWait();
        }
        // Reached only if the limit did not kill the writer, and then the check on the status
        // fails.
        _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;

    ASSERT_TRUE(saved.open(path));
    EXPECT_EQ(saved.readString("language"), "fr");
    EXPECT_EQ(saved.readString("item1999"), textOfRound(1999));
}

TEST_F(StoreTest, TheGamesStoreIsSavedAtExitWithoutAFlush) {
    // The child is a new process that runs this test afresh, so it must be told of our folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The 0 keeps a value that is already there: the child inherits the parent's path, and its own
    // fixture has a different one.
    setenv("PARENT_STORE", path.c_str(), 0);
    const auto writeAndExit = [this] {
        // `std::exit` does not destroy the fixture, so the child removes its own folder here.
        std::filesystem::remove(folder.path());
        store().open(getenv("PARENT_STORE"));
        store().writeInt("level", 3);
        std::exit(0);
    };
    EXPECT_EXIT(writeAndExit(), testing::ExitedWithCode(0), "");
    unsetenv("PARENT_STORE");
    ASSERT_TRUE(saved.open(path));
    EXPECT_EQ(saved.readInt("level"), 3);
}

using StoreThreads = StoreTest;

TEST_F(StoreThreads, NoWriteIsLostAmongManyWriters) {
    constexpr int kWrites = 500;
    const std::string keys[] = {"a", "b", "c", "d"};
    ASSERT_TRUE(saved.open(path));
    std::vector<std::jthread> writers;
    for (const std::string& key : keys) {
        writers.emplace_back([this, key] {
            for (int i = 0; i < kWrites; ++i) {
                // Reading and writing are two calls, so a count is exact only because each thread
                // has a key to itself. What the threads share is the store and its flushes.
                saved.writeInt(key, saved.readInt(key) + 1);
                i % 100 == 0 ? saved.flushAndWait() : saved.flush();
            }
        });
    }
    // Destroying a `jthread` joins it, so all writes are done before the store is reopened.
    writers.clear();

    ASSERT_TRUE(saved.open(path));
    for (const std::string& key : keys) EXPECT_EQ(saved.readInt(key), kWrites);
}

}  // namespace
}  // namespace engine
