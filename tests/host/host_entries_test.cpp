/*
 * Calls the entries through which the host reports to the game, first from the test's own thread
 * and then from two others at once. The effects are read from globals, stored keys, files and the
 * scene, after at least one step() has let the game take the reports in. Numbers out of range, a
 * reward without a request and interleaved callers are the cases tried.
 */
#include "framework/host_entries.h"

#include <atomic>
#include <climits>
#include <thread>

#include "engine/core/clock.h"
#include "engine/storage/files.h"
#include "framework/folder_copy.h"
#include "host/demo_class.h"
#include "host/stored_keys.h"
#include "support/game/hosted_stage.h"
#include "support/temp_folder.h"

namespace wembleton {
namespace {

using HostEntries = HostedStageTest;
using HostEntriesFromThreads = HostedStageTest;

TEST_F(HostEntries, NumbersAreKeptInRange) {
    // Kept between 0 and 100, so -5 gives 0 and infinity gives 100. Comparisons with NAN are
    // false, so a bare minimum and maximum need not turn it into 0.
    const std::pair<float, float> notches[] = {
        {44.5f, 44.5f}, {-5, 0}, {150, 100}, {NAN, 0}, {INFINITY, 100}};
    for (const auto& [given, kept] : notches) {
        entries::GetNotchPixel(given);
        step();
        EXPECT_EQ(NotchPixel, kept) << given;
    }

    // Leading blanks, a plus sign and a fraction are accepted: " +89.5" gives 89. 4294967297 is
    // 2^32 + 1, which would wrap to 1 in 32 bits but has to stop at INT_MAX.
    const std::pair<const char*, int> percentages[] = {
        {" +89.5", 89}, {"none", 0}, {"4294967297", INT_MAX}, {"-99999999999999999999999", INT_MIN}};
    for (const auto& [given, kept] : percentages) {
        entries::getDownloadPercentage(given);
        step();
        EXPECT_EQ(DW_Percentage, kept) << given;
    }
}

TEST_F(HostEntries, ARewardThatNobodyAskedForUnlocksNothingButKeepsPraiseAway) {
    setWallClock([] { return 1000.0; });
    entries::getReward(1);
    step();
    setWallClock({});
    EXPECT_FALSE(store().contains(""));
    EXPECT_EQ(GreateJobTime, 1000);
}

TEST_F(HostEntriesFromThreads, ArriveWhileTheGameRuns) {
    const TempFolder pack;
    const TempFolder writable;
    pack.write("voice.mp3", "sound");
    files().setWritableFolder(writable.path());
    keys::TempItem.set("Straw");

    // Counts the threads still reporting. It holds 2 before either starts, so the loop below
    // cannot see zero too early.
    std::atomic<int> running = 2;
    const auto report = [&] {
        entries::AssetPackSearchPath(pack.path());
        for (int percent = 0; percent <= 100; ++percent) {
            entries::PauseView();
            entries::getReward(1);
            entries::FullAdClosedCallback();
            entries::ScaleMyView("90");
            entries::GetNotchPixel(30);
            entries::getMorePath("a path that is too long to be kept inside a string");
            entries::AssetPackState("downloading");
            entries::isSoundFIleExist("voice.mp3");
            entries::getDownloadPercentage(std::to_string(percent));
            entries::ResumeView();
        }
        --running;
    };
    const std::jthread first(report);
    const std::jthread second(report);
    while (running > 0) step();
    // Reports made after the loop's last step still need a step of their own.
    step();
    finishDirectoryCopies();

    EXPECT_TRUE(demoClass::isItemUnlock("Straw"));
    EXPECT_EQ(DW_Percentage, 100);
    EXPECT_EQ(scene->scaleY(), 0.89f);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(files().read(writable.path() + "voice.mp3"), "sound");
    // The writable folder is a temporary one that ends with this test, so files() must not go on
    // using it.
    files().reset();
}

}  // namespace
}  // namespace wembleton
