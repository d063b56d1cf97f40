/*
 * Runs scripted taps, waits and back presses through `play` against the home screen, the support
 * bar and the exit popup, then checks the nodes, sounds and links that result. A script is one
 * string with its steps separated by newlines, and a tap aims at a point or at a quoted picture or
 * text. The record of sounds and links grows during a test, so later expectations include what
 * earlier steps added. Where a test needs `options.overrides`, it fills them before its first
 * `play`.
 */
#include <algorithm>

#include "host/stored_keys.h"
#include "promotion/promotion_globals.h"
#include "promotion/support_panel.h"
#include "screens/exit_popup.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using Texts = std::vector<std::string>;

class HomeTest : public GameTest {
protected:
    long titleLines() {
        return std::ranges::count(run().record().sounds, "wembleton.mp3",
                                  &playtest::RunRecord::PlayedSound::file);
    }
};

TEST_F(HomeTest, PlayWorksOnceAndNotWhileTheScreenArrives) {
    ASSERT_TRUE(play("open MainScreen \n wait 1.5 \n tap 548,270 \n wait 2 \n absent LoadingScreen 0"));
    // Only the first tap may count. The repeated tap 1.2 seconds later must not restart the way to
    // the list, and the tap on the settings button must not open a popup over it.
    ASSERT_TRUE(play("tap 548,270 \n wait 1.2 \n tap 548,270 \n tap \"MS_SettingBTN.png\" \n wait 2.5"));
    EXPECT_TRUE(play("absent Setting 0 \n absent LevelScreen 0 \n until LevelScreen 0.3"));
}

TEST_F(HomeTest, TheTitleNeverSpeaksOverItself) {
    ASSERT_TRUE(play("open MainScreen \n wait 2.5 \n tap \"Back.png\""));
    EXPECT_EQ(titleLines(), 1);
    // These two taps add one line between them, so one of them falls while the title is still
    // being spoken and is dropped.
    ASSERT_TRUE(play("wait 0.6 \n tap \"Back.png\" \n wait 1.5 \n tap \"Back.png\""));
    EXPECT_EQ(titleLines(), 2);
    ASSERT_TRUE(play("wait 0.6 \n tap \"Back.png\""));
    EXPECT_EQ(titleLines(), 3);
}

TEST_F(HomeTest, TheBackKeyClosesWhicheverPopupIsUp) {
    ASSERT_TRUE(play("open MainScreen \n wait 3 \n back \n until ExitPopup 0 \n back \n absent ExitPopup 0"));
    ASSERT_TRUE(play("tap \"MS_SettingBTN.png\" \n until Setting 1 \n back"));
    EXPECT_TRUE(play("absent Setting 0 \n absent ExitPopup 0 \n tap 548,270 \n until LevelScreen 4.2"));
}

TEST_F(HomeTest, TheSupportBarOpensOneLinkAtATime) {
    options.overrides = {"youtubelink=test:video", "messagingChannelLink=test:chat"};
    ASSERT_TRUE(play("open MainScreen \n wait 1 \n absent \"Home\" 0"));
    ASSERT_TRUE(play("tap \"Support\" \n tap \"Video\" \n wait 0.6 \n tap \"Video\" \n wait 0.6"));
    // The first tap on "Video" follows "Support" at once and opens nothing; the one 0.6 seconds
    // later does.
    EXPECT_EQ(openedLinks(), (Texts{"test:chat", "test:video"}));

    keys::isMoreAppShowFromConfig.set(false);
    EXPECT_TRUE(play("open MainScreen \n absent \"More Games\" 0"));
}

TEST_F(HomeTest, ThePromotedAppNeedsItsSwitchAndALink) {
    const auto promote = [this](const char* link) {
        EXPECT_TRUE(play("wait 0.1"));
        PromotedApp app;
        app.set(MAPP_PRIMARYTYPE, "primary");
        app.set(MAPP_IMAGENAME, "Loading_Loading.png");
        app.set(MAPP_ANDROIDURL, link);
        PrimaryAppDetailsNew = {{"primary", {{"1", app}}}};
        EXPECT_TRUE(play("open MainScreen"));
    };
    promote("test:app?id=1");
    EXPECT_TRUE(play("absent \"Loading_Loading.png\" 0 \n set IsPrimaryAdDisplay true"));
    // The empty link still shows the picture and takes the tap but adds no entry. The second link
    // already has a query, so the referrer is joined to it with `&`.
    for (const char* link : {"", "test:app?id=1"}) {
        promote(link);
        ASSERT_TRUE(play("tap \"Loading_Loading.png\""));
    }
    EXPECT_EQ(openedLinks(), Texts{"test:app?id=1&referrer=utm_source%3D24primaryicon"});
}

TEST_F(HomeTest, TheSupportBarAnswersWhereItsLatestLayoutPutIt) {
    options.overrides = {"messagingChannelLink=test:chat", "isMoreAppShowFromConfig=false"};
    const struct {
        // `std::function` lets the lambdas and the plain member pointer share one table.
        std::function<void(SupportBTN&)> layOut;
        std::string support;
    } cases[] = {
        {[](SupportBTN& bar) { bar.SetPlayareaBTN_POSI(false); }, "95,510"},
        {&SupportBTN::SetExitScreenBTN_POSI, "85,620"},
        {[](SupportBTN& bar) {
             bar.SetButtonPOSManually({100, 400}, {300, 400}, {500, 400}, {}, {});
         },
         "300,400"},
    };
    ASSERT_TRUE(play("open MainScreen"));
    Texts expected;
    for (const auto& [layOut, support] : cases) {
        layOut(*findNode<SupportBTN>());
        ASSERT_TRUE(play("tap " + support + " \n wait 0.6 \n absent \"More Games\" 0"));
        // The list grows by one a round, so a layout that answered twice, or not at all, fails
        // here.
        expected.push_back("test:chat");
        EXPECT_EQ(openedLinks(), expected) << support;
    }
}

TEST_F(HomeTest, TheSupportBarsLabelsCannotMeetOnTheLevelList) {
    ASSERT_TRUE(play("open LevelScreen"));
    float lastRight = 0;
    for (const char* text : {"Home", "Video", "Support", "More Games"}) {
        const Node* label = playtest::findInView(text);
        ASSERT_NE(label, nullptr) << text;
        // A label must begin to the right of where the one before it ended. Starting from 0 also
        // keeps "Home" inside the left edge.
        EXPECT_GT(label->toWorld({}).x, lastRight) << text;
        lastRight = label->toWorld({label->width(), 0}).x;
    }
}

TEST_F(HomeTest, TheHomeButtonOpensNoSecondExitPopup) {
    ASSERT_TRUE(
        play("open LevelScreen \n wait 5 \n tap \"Home\" \n until ExitPopup 0.4 \n back \n wait 0.5"));
    // Home and the back key can each open the popup. If both did here, the last back would close
    // one and `findNode` would still find the other.
    ASSERT_TRUE(play("tap \"Home\" \n back \n wait 0.5 \n back"));
    EXPECT_EQ(findNode<ExitPopup>(), nullptr);
}

}  // namespace
}  // namespace wembleton
