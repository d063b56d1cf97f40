/*
 * Completes a level on a `BareStep` and checks the reports to the host, the counters and where the
 * buttons of the completion screen lead. `complete` sets the globals and makes a fresh step before
 * it shows the screen, so one test can run through several completions.
 */
#include "screens/level_complete.h"

#include "framework/play_clocks.h"
#include "level_stage.h"
#include "screens/praise_popup.h"

namespace wembleton {
namespace {

using Texts = std::vector<std::string>;

class LevelCompleteTest : public LevelStage {
protected:
    /// `place` counts from 1.
    void complete(int place) {
        enterStep([place] {
            IsLevelVideoJsonParsed = true;
            LevelSelection = place;
            keys::LevelForReplay.set(place);
        });
        step->showLevelComplete();
    }
};

TEST_F(LevelCompleteTest, ReportsTheLevelAndCountsTheFirstTenCompletions) {
    enterStep([] {
        LevelSelection = 2;
        // The sequence is indexed from 0, so entry 1 belongs to place 2. The report then names
        // level 2 but gives 7 as the original level.
        ViewSequence[1] = 7;
        setLevelPlayStartTime();
        keys::GreatJobShowCount.set(2);
        keys::FirebaseLevelUP.set(9);
    });
    // The play time is cut to whole seconds, not rounded: 31.7 is reported as "31".
    run().wait(31.7f);
    step->showLevelComplete();
    EXPECT_EQ(hostCalls("sendBBProgressionEvent").back(), (HostArguments{"Complete", "Levels", "Level_02"}));
    EXPECT_EQ(
        hostCalls("sendBBEvent").back(),
        (HostArguments{"LevelData", Texts{"Level", "Complete", "PlayTime", "GreateJob", "OriginalLevel"},
                       Texts{"2", "1", "31", "2", "7"}}));

    complete(2);
    // The first completion took the stored count from 9 to 10 and sent the event. The second went
    // past ten and added none.
    EXPECT_EQ(hostCalls("sendFirebaseEventStar"), (std::vector<HostArguments>{{"Levelup_10", 0}}));
    EXPECT_EQ(RateUSCounter, 2);
}

TEST_F(LevelCompleteTest, NextOpensThePagerOrLeavesALockedLevelToTheList) {
    complete(2);
    ASSERT_TRUE(play("repeat 2 tap \"Cmplt_NextBTN.png\" \n until LVL_StoryScreen 0.4"));
    // Two presses move on by one place only, from 2 to 3.
    EXPECT_EQ(LevelSelection, 3);
    EXPECT_EQ(keys::LevelForReplay.get(), 3);

    complete(2);
    keys::IsVideoForLevel(3).set(true);
    EXPECT_TRUE(
        play("tap \"Cmplt_NextBTN.png\" \n wait 1 \n absent LVL_StoryScreen 0 \n until LevelScreen 3"));

    // Place 8 is the last one, so there is no next level to offer.
    complete(8);
    EXPECT_FALSE(isInView("Cmplt_NextBTN.png"));
}

TEST_F(LevelCompleteTest, EachWayOutKeepsTouchesFromTheLevelAndLeavesOneScene) {
    for (const std::string button : {"Cmplt_LevelBTN.png", "Cmplt_ReplayBTN.png"}) {
        complete(2);
        // As the drinking scene lies over the slushy level.
        run().stepAfter([] { director().push(createScene<BareStep>()); });
        // The `Ref` keeps the step alive after its scene has been replaced, so that `touches` can
        // still be read below.
        const Ref<BareStep> top = findNode<BareStep>();
        top->showLevelComplete();

        ASSERT_TRUE(play("tap \"" + button + "\" \n tap \"PlayareaSettingBTN.png\" \n wait 1"));
        EXPECT_EQ(top->touches, 0) << button;
        ASSERT_TRUE(play("absent Setting 0 \n absent LevelCompleteScreen 3"));
        EXPECT_EQ(director().sceneCount(), 1) << button;
    }
}

TEST_F(LevelCompleteTest, APopupThatWasDueDoesNotFreezeIt) {
    options.overrides = {"IsGreatJobShow=true"};
    enterStep();
    CallGreatJobPopup(step, 0.5f);
    ASSERT_TRUE(play(R"(tap "PlayareaSettingBTN.png")"));
    step->showLevelComplete();
    // The wait outlasts the half second after which the praise popup was due, and the button must
    // still answer.
    EXPECT_TRUE(play("wait 1 \n tap \"Cmplt_LevelBTN.png\" \n until LoadingScreen 0.5"));
}

}  // namespace
}  // namespace wembleton
