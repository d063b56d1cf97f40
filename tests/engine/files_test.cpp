/*
 * Checks file search, immediate and background writing, and property list parsing on real files in
 * a temporary folder. The fixture points one search object at a resource folder and a writable
 * folder; tests then put files in place directly or through that object and compare what it finds
 * and reads. Background writes run on another thread, so tests call finishWriting before they look
 * at the disk or at what the writes told. The property list tests need no folder and parse text
 * held in memory.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/file_replacement.h"
#include "engine/storage/property_list.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

class FilesTest : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so tests may rely on the writable
    // folder being set.
    void SetUp() override {
        search.setResourceFolder(folder.path() + "resources");
        ASSERT_TRUE(search.setWritableFolder(folder.path() + "data/new"));
    }

    // Declared before the search object, so it is destroyed after it and the folder outlives its
    // user.
    TempFolder folder;
    Files search;
};

TEST_F(FilesTest, TheFirstHitWinsAndAMissIsNotRemembered) {
    // The quote, comma, double dot, space and control character must reach the disk unchanged.
    // Only one of the two search paths below ends in a slash; both forms have to work.
    const std::string name = "Let's, go..\x01.mp3";
    search.addSearchPath(folder.path() + "pack1");
    search.addSearchPath(folder.path() + "pack2/");
    EXPECT_FALSE(search.exists(name));

    // The places run from the last searched to the first, so each new file hides the one before
    // it. A file holds the name of its own place, which lets the read show which copy was opened.
    // The miss above must not be remembered, or the first round would fail.
    for (const std::string place : {"data/new/", "pack2/", "pack1/", "resources/"}) {
        const std::string path = folder.write(place + name, place);
        EXPECT_EQ(search.find(name), path);
        EXPECT_EQ(search.read(path), place);
    }
}

TEST_F(FilesTest, AFileIsFoundWhereItIsNowAndNotWhereItWasOnce) {
    search.addSearchPath(folder.path() + "pack");
    // The steps build on one another, so their order matters. The copy in data/new comes from the
    // third step and stays hidden behind pack/a.png and resources/a.png. It is found in the last
    // step because reset also dropped those two places, though their files are still on disk.
    const struct {
        std::function<void()> change;
        std::string_view found;  ///< Below the temporary folder; "" for nowhere.
    } steps[] = {
        {[] {}, ""},
        {[&] { folder.write("pack/a.png", ""); }, "pack/a.png"},
        {[&] { ASSERT_TRUE(search.writeSoon("a.png", [] { return "made"s; })); }, "pack/a.png"},
        {[&] { folder.write("resources/a.png", ""); }, "resources/a.png"},
        {[] {}, "resources/a.png"},
        {[&] { search.setResourceFolder(folder.path() + "other"); }, "pack/a.png"},
        {[&] { search.setResourceFolder(folder.path() + "resources"); }, "resources/a.png"},
        {[&] { search.reset(); }, ""},
        {[&] { ASSERT_TRUE(search.setWritableFolder(folder.path() + "data/new")); }, "data/new/a.png"},
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step].change();
        const std::string_view found = steps[step].found;
        EXPECT_EQ(search.find("a.png"), found.empty() ? "" : folder.path() + std::string(found))
            << "step " << step;
    }
}

TEST_F(FilesTest, OnlyTheExactNameOfAFileIsFound) {
    folder.write("resources/a.png", "");
    folder.write("resources/folder/b.png", "");
    // An empty file is a hit and reads as "", which differs from the nullopt of a miss.
    EXPECT_EQ(search.read("a.png"), "");
    // The s suffix keeps the zero byte, so the last name is seven characters long; as a plain C
    // string it would end early and match a.png.
    for (const std::string& name : {""s, "A.png"s, "folder"s, "/a.png"s, "a.png\0x"s}) {
        EXPECT_EQ(search.read(name), std::nullopt) << name;
    }
}

TEST_F(FilesTest, AFailedWriteSaysSoAndLeavesNothingBehind) {
    // A folder with something in it cannot be replaced by a file, so writing to "taken" has to
    // fail.
    folder.write("data/new/taken/file", "");
    EXPECT_FALSE(search.write("taken", "bytes"));
    EXPECT_FALSE(search.write("no/such/folder", "bytes"));
    // The one entry is the folder "taken" itself; a leftover temporary file would make it two.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(search.writableFolder())), 1);

    // The parent of this path is a regular file, so the folder cannot be made. The write below
    // then fails too: the earlier writable folder is not fallen back on.
    EXPECT_FALSE(search.setWritableFolder(folder.write("file", "") + "/data"));
    EXPECT_FALSE(search.write("photo.png", "bytes"));
}

TEST_F(FilesTest, AFileWrittenSoonIsThereAtOnceAndTheLastBytesWin) {
    std::promise<void> started;
    std::promise<void> allowed;
    // Blocks until the test sets allowed further down. If writeSoon ran this on the calling
    // thread, the test would deadlock here.
    ASSERT_TRUE(search.writeSoon("photo.png", [&] {
        started.set_value();
        allowed.get_future().wait();
        return "first"s;
    }));
    std::vector<std::string> told;
    const auto tell = [&](const std::string& bytes) { told.push_back(bytes); };
    ASSERT_TRUE(search.writeSoon(
        "photo.png", [] { return "second"s; }, tell));
    // From here the first write is known to be under way while the second waits, so the file is
    // found by name before it exists on disk.
    started.get_future().wait();
    EXPECT_EQ(search.find("photo.png"), search.writablePath("photo.png"));
    EXPECT_FALSE(std::filesystem::exists(search.writablePath("photo.png")));

    allowed.set_value();
    // Gives the newest bytes whether or not they have reached the disk; the check of the file
    // itself has to wait for finishWriting.
    EXPECT_EQ(search.read("photo.png"), "second");
    search.finishWriting();
    std::ifstream file(search.writablePath("photo.png"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "second");

    folder.write("data/new/taken/file", "");
    ASSERT_TRUE(search.writeSoon(
        "taken", [] { return "kept"s; }, tell));
    search.finishWriting();
    EXPECT_EQ(search.read("taken"), "kept") << "a failed write is kept in memory";
    // The write of "first" was given no callback, so two entries are expected. The list is read
    // after finishWriting, when no write is left to add to it.
    EXPECT_EQ(told, (std::vector<std::string>{"second", "kept"}))
        << "each write tells its bytes, kept or not";

    search.reset();
    EXPECT_FALSE(search.writeSoon("photo.png", [] { return "nowhere"s; }));
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST_F(FilesTest, AStartRemovesWhatAKilledWriteLeftButNotAWriteAtWork) {
    const std::string data = search.writableFolder();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child stands in for a program killed in the middle of a write. It reports through the
    // pipe once its megabyte is appended, then pauses, so that SIGKILL ends it before any
    // destructor can remove the temporary file.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        FileReplacement photo(data + "photo.png");
        const bool isWriting = photo.append(std::string(1 << 20, 'p')) && write(ready[1], "!", 1) == 1;
        pause();
        _exit(isWriting ? 0 : 1);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    kill(writer, SIGKILL);
    // Waits until the child is really gone, so that its write no longer counts as one at work.
    waitpid(writer, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    folder.write("data/new/photo.png", "the older photo");
    // The older photo and the killed write's temporary file.
    ASSERT_EQ(namesIn(data).size(), 2);

    FileReplacement icon(data + "icon.png");
    ASSERT_TRUE(icon.append("an icon"));
    // Setting the same folder again is what triggers the cleaning. The icon's uncommitted file
    // belongs to this living process and has to stay, or the commit below would fail.
    ASSERT_TRUE(search.setWritableFolder(data));
    EXPECT_EQ(namesIn(data).size(), 2) << "only the killed write's temporary is gone";
    EXPECT_EQ(search.read("photo.png"), "the older photo");

    EXPECT_TRUE(icon.commit());
    EXPECT_EQ(namesIn(data), (std::vector<std::string>{"icon.png", "photo.png"}));
}

using FilesThreads = FilesTest;

TEST_F(FilesThreads, AReaderNeverSeesHalfAFile) {
    // The two contents differ in both letter and length, so a cut or mixed read equals neither.
    const std::string first(200'000, 'a');
    const std::string second(100'000, 'b');
    ASSERT_TRUE(search.write("photo", first));
    // Adding paths while the other thread searches tests the path list as well as the file. The
    // jthread is declared after the strings it uses, so it is stopped and joined before they go,
    // even when an assertion returns early.
    const std::jthread writer([&](const std::stop_token& stop) {
        for (int i = 0; !stop.stop_requested(); ++i) {
            search.addSearchPath(folder.path() + std::to_string(i % 8));
            search.write("photo", i % 2 ? first : second);
        }
    });
    for (int i = 0; i < 200; ++i) {
        const auto bytes = search.read("photo");
        ASSERT_TRUE(bytes == first || bytes == second);
    }
}

TEST(PropertyList, ReadsNestedValuesAndGivesNullForWhatIsNotThere) {
    const auto list = parsePropertyList(R"(<?xml version="1.0"?>
        <plist version="1.0"><dict>
            <key>Yes &amp; No</key><array><string>Sí</string><string/><string> </string></array>
            <!-- Keys come in any order. -->
            <key>Emitter</key>
            <dict><key>rate</key><real> -2.5 </real><key>count</key><integer>9999999999</integer></dict>
            <key>Additive</key><true/>
        </dict></plist>)");
    ASSERT_TRUE(list);
    const Property& top = *list;

    EXPECT_EQ(top["Yes & No"][0].asString(), "Sí");
    // Space inside a string is kept, while the space around the real number below is ignored.
    EXPECT_EQ(top["Yes & No"][2].asString(), " ");
    EXPECT_EQ(top["Emitter"]["rate"].asFloat(), -2.5f);
    // 9999999999 does not fit in an int and is held at the largest value.
    EXPECT_EQ(top["Emitter"]["count"].asInt(), 2147483647);
    EXPECT_TRUE(top["Additive"].asBool());
    EXPECT_TRUE(top["Yes & No"][3].isNull());
    // A missing key gives a null value that can be indexed further, even by -1, and the fallback
    // passed to asInt comes out at the end.
    EXPECT_EQ(top["Absent"][-1]["rate"].asInt(7), 7);
}

TEST(PropertyList, RefusesDamagedText) {
    // With 100,000 levels, a parser that recursed without a limit could run out of stack; this
    // text has to be refused instead.
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<array>";
    for (int i = 0; i < 100'000; ++i) deep += "</array>";

    for (const std::string& inside : {""s, "<dict>"s, "<dict><key>a</key></dict>"s, "<real>nan</real>"s,
                                      "<integer>1x</integer>"s, "<array><what/></array>"s, deep}) {
        EXPECT_FALSE(parsePropertyList("<plist>" + inside + "</plist>")) << inside.substr(0, 40);
    }
}

}  // namespace
}  // namespace engine
