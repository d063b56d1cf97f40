/*
 * Checks the panel that lies over a running level, and the balloon that offers locked levels for a
 * video. The stage enters a step, scripts then touch the panel or let time pass, and the tests
 * look at what is in view, whether the step still runs and what the host was told. Opening a popup
 * stops the step and closing it starts it again, and several tests depend on that pairing.
 */
#include "framework/hints/master_hint_animation.h"
#include "framework/play_clocks.h"
#include "level_stage.h"
#include "screens/balloon.h"
#include "screens/exit_popup.h"
#include "screens/level_complete.h"
#include "screens/settings_popup.h"
#include "screens/unlock_popup.h"

namespace wembleton {
namespace {

using ControlPanelTest = LevelStage;

TEST_F(ControlPanelTest, StepsAsideForADragAndSwallowsNothing) {
    enterStep();
    // 30 units from the start the panel still stands; at 50, in the next move, it has stepped
    // aside. Lifting the finger brings it back.
    ASSERT_TRUE(play("down 300,500 \n move 330,500"));
    EXPECT_TRUE(panel->isVisible());
    ASSERT_TRUE(play("move 350,500"));
    EXPECT_FALSE(panel->isVisible());
    ASSERT_TRUE(play("up"));
    EXPECT_TRUE(panel->isVisible());
    // The touch also reached the step beneath.
    EXPECT_EQ(step->touches, 1);
}

TEST_F(ControlPanelTest, APopupIsSeenAlthoughAToolWasPickedUpJustBefore) {
    enterStep();
    ASSERT_TRUE(play(R"(repeat 2 tap "PlayareaSettingBTN.png")"));
    // Does what a drag would do just after the tap; the popup must come into view all the same.
    panel->hide();
    ASSERT_TRUE(play("wait 1"));
    EXPECT_TRUE(isInView("SettingSound.png"));
    EXPECT_FALSE(isStepRunning());

    // One close is enough, since the double tap opened one popup.
    ASSERT_TRUE(play("tap 384,900 \n absent Setting 0.3"));
    EXPECT_TRUE(isStepRunning());
}

TEST_F(ControlPanelTest, ItsPopupsCoverAToolAsHighAsThePanel) {
    enterStep();
    // Level with the panel, the hardest case for a popup that has to cover both.
    const Node* tool = createSprite(step, "BGR1_Knife.png", kCanvasCenter, panel->z());
    // Compares places in the list of nodes on stage, where later means drawn over. The node has to
    // be on the stage, so the scripts wait for the popup first.
    const auto isDrawnOverTheTool = [tool](const Node* node) {
        const auto order = playtest::nodesOnStage();
        return std::ranges::find(order, node) > std::ranges::find(order, tool);
    };
    ASSERT_TRUE(play("tap \"PlayareaSettingBTN.png\" \n until Setting 1"));
    EXPECT_TRUE(isDrawnOverTheTool(findNode<Setting>()));

    ASSERT_TRUE(play("tap 384,900 \n absent Setting 1 \n tap \"PlayareaLevelBTN.png\" \n until ExitPopup 1"));
    EXPECT_TRUE(isDrawnOverTheTool(findNode<ExitPopup>()));
}

TEST_F(ControlPanelTest, AHandShowingTheWayStaysOffItsPopupsAndComesBackAfter) {
    enterStep();
    // One below the panel.
    auto* hints = step->addChild(make<MasterHintAnimation>(), panel->z() - 1);
    hints->ShowHandTappedHint(0, {384, 700});
    // Compared after each popup closes, so that the panel is not left higher or lower than it was.
    const int restingZ = panel->z();
    // Either the layer or the hand itself may be hidden, so both must be visible.
    const auto isHandSeen = [hints] { return hints->isVisible() && hints->hand()->isVisible(); };
    ASSERT_TRUE(play("wait 0.1"));
    ASSERT_TRUE(isHandSeen());

    // Each popup with the tap that opens it and the tap that closes it.
    const std::pair<const char*, const char*> popups[] = {
        {"tap \"PlayareaSettingBTN.png\" \n until Setting 1", "tap 384,900 \n absent Setting 1"},
        {"tap \"PlayareaLevelBTN.png\" \n until ExitPopup 1", "tap \"No\" \n absent ExitPopup 1"},
    };
    for (const auto& [open, close] : popups) {
        SCOPED_TRACE(open);
        ASSERT_TRUE(play(std::string(open) + "\n wait 0.5"));
        EXPECT_FALSE(isHandSeen());
        ASSERT_TRUE(play(std::string(close) + "\n wait 0.3"));
        EXPECT_TRUE(isHandSeen());
        EXPECT_EQ(panel->z(), restingZ);
    }
}

TEST_F(ControlPanelTest, DoneEndsTheLevelOnceItIsShown) {
    // Here one pixel is one unit, and 668,960 lies on the button's place.
    options.size = {768, 1024};
    enterStep();
    // Before the button is shown, a tap on its place must not end the level.
    ASSERT_TRUE(play("tap 668,960 \n wait 3 \n absent LevelCompleteScreen 0"));

    panel->ShowDoneBTN();
    // The level's end comes between 1.8 and 2.2 s after the taps. The counter of 1 shows that the
    // double tap ended it once.
    ASSERT_TRUE(play("repeat 2 tap 668,960 \n wait 1.8 \n absent LevelCompleteScreen 0"));
    ASSERT_TRUE(play("until LevelCompleteScreen 0.4 \n wait 1"));
    EXPECT_EQ(RateUSCounter, 1);
}

TEST_F(ControlPanelTest, ReportsALevelStartOnlyWhileNoClockRuns) {
    // The first entry starts the clock and reports level 3. The second finds the clock running, so
    // the host hears of one start only.
    enterStep([] { LevelSelection = 3; });
    enterStep();
    EXPECT_EQ(hostCalls("sendBBProgressionEvent"),
              (std::vector<HostArguments>{{"Start", "Levels", "Level_03"}}));
    EXPECT_TRUE(isLevelPlayStartTimeSet());
}

class BalloonTest : public LevelStage {
protected:
    /// The levels at those places, from 1, cost a video.
    void enterWithLocks(const std::vector<int>& places) {
        // The locks are set in the callback, as part of entering, so that they are there for the
        // balloon.
        enterStep([&] {
            IsLevelVideoJsonParsed = true;
            for (const int place : places) keys::IsVideoForLevel(place).set(true);
        });
        balloon = findNode<Balloon>();
    }

    // Looks the picture up at each tap, since it changes with the direction and the animation.
    void tapBalloon() { ASSERT_TRUE(play("tap \"" + balloon->pictureName() + "\"")); }

    Balloon* balloon = nullptr;
};

TEST_F(BalloonTest, StaysAwayWithNothingToOffer) {
    // Nothing locked, the balloon switched off, and no connection; each alone is enough to keep it
    // away.
    const struct {
        std::vector<int> locks;
        std::vector<std::string> overrides;
    } cases[] = {
        {{}, {"isBalloonMove=true"}},
        {{4}, {"isBalloonMove=false"}},
        {{4}, {"isBalloonMove=true", "online=false"}},
    };
    for (const auto& [locks, overrides] : cases) {
        quit();
        options.overrides = overrides;
        enterWithLocks(locks);
        // As long as the wait after which UnlocksOneLevelAfterAnother taps the balloon, so a
        // balloon with an offer would be there by now.
        run().wait(8);
        EXPECT_FALSE(balloon->isVisible()) << overrides.back();
    }
}

TEST_F(BalloonTest, CrossesBothWaysUntilTheLevelEnds) {
    options.overrides = {"isBalloonMove=true", "BalloonTime=5"};
    enterWithLocks({4});
    // Just short of the 5 s set above. At second 10 it is near the right side, and by second 35 it
    // is past the left edge with the pictures of the other direction.
    run().wait(4.5f);
    EXPECT_FALSE(balloon->isVisible());
    run().wait(5.5f);
    EXPECT_NEAR(balloon->x(), 626, 3);
    EXPECT_THAT(balloon->pictureName(), testing::MatchesRegex("CMN_Teddy[12].png"));
    run().wait(25);
    EXPECT_NEAR(balloon->x(), -58, 3);
    EXPECT_THAT(balloon->pictureName(), testing::MatchesRegex("CMN_Teddy(1_1|2_2).png"));

    step->showLevelComplete();
    // The end of the level must also stop its movement, not merely hide it.
    EXPECT_TRUE(run().waitUntil([&] { return isParked(balloon) && !balloon->isBusy(); }, 0.2f));
}

TEST_F(BalloonTest, UnlocksOneLevelAfterAnother) {
    options.overrides = {"isBalloonMove=true"};
    enterWithLocks({4, 6});
    // Positions count from 0 and places from 1, so places 4 and 6 are positions 3 and 5.
    for (const int position : {3, 5}) {
        run().wait(8);
        tapBalloon();
        ASSERT_TRUE(play("until UnlockLevelPopup 3 \n wait 1"));
        EXPECT_TRUE(keys::WatchAd(position).get());
        EXPECT_TRUE(keys::LevelNewTagAt(position).get());
        EXPECT_EQ(keys::LevelNewTag.get(), position);
        EXPECT_FALSE(isStepRunning());
        ASSERT_TRUE(play("tap \"UnlockClaimBTN.png\" \n absent UnlockLevelPopup 0.3"));
        EXPECT_TRUE(isStepRunning());
    }
    // Both locks are gone, so there is nothing left to offer.
    run().wait(8);
    EXPECT_FALSE(balloon->isVisible());
}

}  // namespace
}  // namespace wembleton
