/*
 * Drives the download popup with a percentage and a host answer set by the test, and checks its
 * bar, the way it closes and the square banner it leaves behind. The last test reaches the popup
 * through the real game instead.
 */
#include "promotion/download_popup.h"

#include "host/stored_keys.h"
#include "support/game/game_fixture.h"
#include "support/game/hosted_stage.h"

namespace wembleton {
namespace {

class DownloadPopupTest : public HostedStageTest {
protected:
    void open() {
        keys::IsAssetPackEnable.set(true);
        keys::isSQBannerShowFromConfig.set(true);
        host.answers["isAssetDownloading"] = true;
        director().runningScene()->add<AssetDownload>();
    }
};

TEST_F(DownloadPopupTest, AWildPercentageFillsTheBarInTheUsualTime) {
    open();
    DW_Percentage = 2000000000;
    // Checked at 2.55, 4.65 and 7.25 s in all: however large the percentage, the bar is halfway,
    // full and then gone.
    wait(2.55f);
    EXPECT_TRUE(showing("50 %"));
    wait(2.1f);
    EXPECT_TRUE(showing("100 %"));
    wait(2.6f);
    EXPECT_FALSE(showing("100 %"));
    EXPECT_FALSE(isNewFlowKeybackStop);
}

TEST_F(DownloadPopupTest, ADownloadThatEndsShortGivesUpTheSquareBanner) {
    // The edge: a download that stops at 96 counts as complete, at 95 it does not.
    for (const int percent : {95, 96}) {
        open();
        DW_Percentage = percent;
        host.answers["isAssetDownloading"] = false;
        wait(1);
        EXPECT_EQ(showing("100 %") != nullptr, percent == 96);
        EXPECT_EQ(keys::IsSQBannerShown.get(), percent == 96);
        // Lets this popup finish before the next round opens another.
        wait(3);
    }
}

TEST_F(GameTest, ADownloadFromTheExitPopupEndsInThePager) {
    ASSERT_TRUE(play("open MainScreen \n set IsAssetPackEnable true \n wait 3.1 \n back \n wait 0.5"));
    EXPECT_TRUE(
        play("tap \"NEW_LS_Thumb2.png\" \n until AssetDownload 0.1 \n back \n until LVL_StoryScreen 5"));
    EXPECT_EQ(keys::LevelForReplay.get(), 2);
}

}  // namespace
}  // namespace wembleton
