/*
 * Runs a `DesktopHost` on a test stage and checks what the game sees of it through `demoClass`,
 * the stored keys and the settings. The host acts as game time passes, so the tests move the clock
 * with `step` and `wait` between a request and its outcome.
 */
#include "desktop/desktop_host.h"

#include "engine/storage/files.h"
#include "host/demo_class.h"
#include "host/settings.h"
#include "host/stored_keys.h"
#include "support/game/hosted_stage.h"
#include "support/temp_folder.h"

namespace wembleton {
namespace {

class OnTheDesktop : public HostedStageTest {
protected:
    // Runs before the member `folder` is destroyed, so `files()` lets go of the writable folder
    // that a test set inside it.
    ~OnTheDesktop() override { files().reset(); }

    TempFolder folder;
};

TEST_F(OnTheDesktop, EveryVideoIsRewardedAndNoAdLoads) {
    keys::IsBannerLoaded.set(kAdFailed);
    const DesktopHost desktop;
    demoClass::showVideoAd("Straw");
    // The reward is not there within the call itself; it comes with the next step.
    EXPECT_FALSE(demoClass::isItemUnlock("Straw"));
    step();
    EXPECT_TRUE(demoClass::isItemUnlock("Straw"));

    wait(0.5f);
    // The host clears the stored failure at first and reports a new one between 0.5 and 0.7
    // seconds.
    EXPECT_EQ(keys::IsBannerLoaded.get(), 0) << "the last run's state would cut the splash music";
    wait(0.2f);
    EXPECT_EQ(keys::IsBannerLoaded.get(), kAdFailed);

    demoClass::ExitApp();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(OnTheDesktop, OverridesBeatTheFileAndLastForOneRun) {
    // Covers the awkward lines: a comment, a carriage return before the line end, a line without
    // an equals sign and values with and without spaces around it.
    const std::string file = folder.write("settings.conf",
                                          "# A comment\n"
                                          "BalloonTime = 5\r\n"
                                          "nonsense\n"
                                          "isBalloonMove=true\n"
                                          "CurAppVersion=2.0\n"
                                          "storeService=https://store.example/\n");
    {
        // `BalloonTime` is 5 in the file and 9 here, and 9 has to win. The link holds a second
        // equals sign, so a value must run on past the first one.
        const DesktopHost desktop(
            {file, {"BalloonTime=9", "IsFullAdLoaded=1", "youtubelink=https://v.example?a=b"}});
        wait(1);
        EXPECT_EQ(keys::BalloonTime.get(), 9);
        EXPECT_TRUE(keys::isBalloonMove.get());
        EXPECT_EQ(keys::CurAppVersion.get(), "2.0");
        EXPECT_EQ(keys::IsFullAdLoaded.get(), kAdLoaded);
        EXPECT_EQ(keys::youtubelink.get(), "https://v.example?a=b");
        EXPECT_EQ(settings().storePageLink("game"), "https://store.example/store/apps/details?id=game");
    }
    // A host without a file or overrides must not inherit the previous one's values.
    const DesktopHost next;
    EXPECT_FALSE(keys::isBalloonMove.get());
    EXPECT_EQ(settings().storePageLink("game"), "");
    EXPECT_THROW(DesktopHost({.overrides = {"=1"}}), std::invalid_argument);
}

TEST_F(OnTheDesktop, WhatCannotBeServedGetsANoticeThatGoesEvenUnderAPause) {
    const DesktopHost desktop;
    demoClass::showMoreAppWeb("file:///etc/passwd");
    EXPECT_TRUE(showing("This link cannot be opened here."));

    demoClass::InAppReviewOpen();
    // With every node in the scene paused, the notices must still run out.
    scene->forEachInTree(&Node::pause);
    wait(1);
    EXPECT_FALSE(showing("This link cannot be opened here."));
    EXPECT_TRUE(showing("Thank you!"));
    wait(2);
    EXPECT_FALSE(showing("Thank you!"));
}

TEST_F(OnTheDesktop, APackArrivesOverTimeAndAMissingOneIsCancelled) {
    folder.write("packs/Pack/voice.mp3", "sound");
    files().setWritableFolder(folder.path() + "data");
    const DesktopHost desktop(
        {.overrides = {"IsAssetPackEnable=true", "assetPacksFolder=" + folder.path() + "packs"}});

    demoClass::downloadAssetPack({"Pack"});
    wait(1);
    EXPECT_TRUE(demoClass::isAssetDownloading());
    // Half done after one second means about two seconds for a pack, so the check at 2.5 seconds
    // finds it complete.
    EXPECT_NEAR(DW_Percentage, 50, 10);
    wait(1.5f);
    EXPECT_FALSE(demoClass::isAssetDownloading());
    EXPECT_TRUE(demoClass::isCheckAssetsDownloaded("Pack"));
    EXPECT_TRUE(files().exists("voice.mp3"));
    EXPECT_FALSE(isDownloadCancel);

    demoClass::downloadAssetPack({"Other"});
    wait(2.5f);
    EXPECT_TRUE(isDownloadCancel);
    EXPECT_FALSE(demoClass::isCheckAssetsDownloaded("Other"));
}

}  // namespace
}  // namespace wembleton
