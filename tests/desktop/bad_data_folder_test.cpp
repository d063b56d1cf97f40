// The whole game on a data folder that lets it down.

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::HasSubstr;

/// While it lives, no file grows beyond a few lines of warnings.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{2000, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

/// While it lives, the folder denies writes, even to root: this thread and those that it starts do
/// without the right to ignore permissions.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : folder_(std::move(folder)) {
        changeWriteRight(fs::perm_options::remove);
        syscall(SYS_capget, &header_, usual_.data());
        auto reduced = usual_;
        reduced[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, reduced.data());
    }
    ~ReadOnly() {
        syscall(SYS_capset, &header_, usual_.data());
        changeWriteRight(fs::perm_options::add);
    }

private:
    void changeWriteRight(fs::perm_options change) const {
        fs::permissions(folder_, fs::perms::owner_write, change);
        for (const auto& file : fs::directory_iterator(folder_)) {
            fs::permissions(file, fs::perms::owner_write, change);
        }
    }

    fs::path folder_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual_{};
};

class BadDataFolder : public GameTest {
protected:
    /// Unlocks the third level by the balloon's video.
    void earnUnlock() { ASSERT_TRUE(play("follow tests/plays/balloon.play 100 \n expect WatchAd2 true")); }

    /// A kill leaves the files as they are at that moment, so a copy of them is as good as one.
    std::string copyAsIfKilled() {
        const std::string copy = folder.path() + "killed #1?";
        fs::remove_all(copy);
        fs::copy(options.dataFolder, copy);
        return copy;
    }

    /// Makes a snow cone, whose ice goes to the last step as a photo, and answers the game's warnings.
    std::string playALevel() {
        testing::internal::CaptureStderr();
        const auto played = play("follow tests/plays/snow_cone.play 100 \n until LevelCompleteScreen 0");
        const bool showsPhoto = showsAPhoto();
        quit();
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(played) << warnings;
        EXPECT_TRUE(showsPhoto);
        return warnings;
    }

    static bool showsAPhoto() {
        return std::ranges::any_of(playtest::nodesOnStage(), [](const engine::Node* node) {
            return node->caption().starts_with(engine::files().writableFolder()) && playtest::isInView(*node);
        });
    }

    /// One as a game leaves it that has quit, and one with the unlock only in the database's log.
    std::vector<std::string> foldersWithUnlock() {
        earnUnlock();
        engine::store().flushAndWait();
        const std::string killed = copyAsIfKilled();
        quit();
        return {options.dataFolder, killed};
    }

    void expectUnlock() {
        EXPECT_TRUE(play("expect WatchAd2 true"));
        quit();
    }
};

TEST_F(BadDataFolder, AFullOneKeepsItsProgressAndTheChildHerTreat) {
    for (const std::string& dataFolder : foldersWithUnlock()) {
        SCOPED_TRACE(dataFolder);
        options.dataFolder = dataFolder;
        {
            const FullDisk full;
            EXPECT_THAT(playALevel(), AllOf(HasSubstr("Progress"), HasSubstr("Cannot write " + dataFolder)));
            expectUnlock();
        }
        expectUnlock();
    }
}

TEST_F(BadDataFolder, AReadOnlyOneKeepsItsProgressAndTheChildHerTreat) {
    for (const std::string& dataFolder : foldersWithUnlock()) {
        SCOPED_TRACE(dataFolder);
        options.dataFolder = dataFolder;
        const ReadOnly readOnly(dataFolder);
        EXPECT_THAT(playALevel(), HasSubstr("Progress will not be saved to " + dataFolder));
        expectUnlock();
    }
}

TEST_F(BadDataFolder, DamagedFilesAreNamedAndReplaced) {
    playALevel();
    for (const auto& file : fs::directory_iterator(options.dataFolder)) {
        fs::resize_file(file, file.file_size() / 2 + 1);
    }
    folder.write("data/store.sqlite", std::string(5000, 'x'));

    testing::internal::CaptureStderr();
    EXPECT_TRUE(play("open Phase4_Part5 \n wait 3 \n shot half_a_photo \n way-back"));
    quit();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("The saved game is damaged"), HasSubstr("Damaged picture")));
    EXPECT_EQ(playALevel(), "");
}

TEST_F(BadDataFolder, AnUnlockReachesTheDiskWhileTheGameGoesOn) {
    earnUnlock();
    const auto survivesAKill = [this] {
        engine::Store afterwards;
        return afterwards.open(copyAsIfKilled() + "/store.sqlite") && afterwards.readBool("WatchAd2");
    };
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!survivesAKill()) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace
}  // namespace wembleton
