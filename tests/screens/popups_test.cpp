/*
 * Opens the praise, unlock, settings, rating and alert popups over a `BareStep` and checks how
 * they close, what they pause and what they leave behind. `enterStep` has to come first, because
 * `step` is null until then, and again after `quit`, because the old step is gone. `isStepRunning`
 * tells whether a popup holds the level, and `hostCalls` shows the ads and links it asked for.
 * Those calls add up over a test, so expected totals include earlier rounds.
 */
#include "level_stage.h"
#include "screens/confirm_alert.h"
#include "screens/praise_popup.h"
#include "screens/rating_popup.h"
#include "screens/settings_popup.h"
#include "screens/unlock_popup.h"

namespace wembleton {
namespace {

using PraiseTest = LevelStage;

TEST_F(PraiseTest, ComesOnlyWhenAllowedAndKeepsItsDistance) {
    options.overrides = {"GreateJobShowTime=60"};
    enterStep();
    // Asks for the popup without delay after the given wait. The 0.2 seconds give it time to
    // appear.
    const auto isShownAfter = [this](float seconds) {
        run().wait(seconds);
        CallGreatJobPopup(step, 0);
        run().wait(0.2f);
        return findNode<GreatJob>() != nullptr;
    };
    // 61 seconds exceed the distance of 60, so the only thing that can hold the popup back is the
    // missing permission.
    EXPECT_FALSE(isShownAfter(61));
    keys::IsGreatJobShow.set(true);
    ASSERT_TRUE(isShownAfter(0));

    // The distance counts from the popup's close, and a refused request does not start it anew.
    ASSERT_TRUE(play("wait 40 \n tap \"Continue\" \n absent GreatJob 0.4"));
    // Some 70 seconds have passed since the popup opened but only 30 since it closed. With the
    // next 31 it is past 60; had the refusal restarted the count, that second request would fail
    // too.
    EXPECT_FALSE(isShownAfter(30));
    EXPECT_TRUE(isShownAfter(31));
    // Of the four requests two were granted, and only those count.
    EXPECT_EQ(keys::GreatJobShowCount.get(), 2);
}

TEST_F(PraiseTest, PausesTheLevelUntilItIsDismissed) {
    options.overrides = {"IsGreatJobShow=true", "greatejobshowintertial=true"};
    enterStep();
    CallGreatJobPopup(step, 0);
    ASSERT_TRUE(play("until AppOpen_Loading 0.2 \n tap 384,900 \n wait 1.2"));
    // A tap on the popup itself must not close it.
    ASSERT_TRUE(play("tap \"Keep Playing\" \n wait 1"));
    EXPECT_FALSE(isStepRunning());

    // The second tap falls while the popup is closing. It must not get through to the level, which
    // the count of touches below confirms.
    ASSERT_TRUE(play("tap 384,900 \n tap 384,900 \n absent GreatJob 0.4"));
    EXPECT_TRUE(isStepRunning());
    EXPECT_EQ(step->touches, 0);
    EXPECT_EQ(hostCalls("showInterstitialAd").size(), 1U);
    EXPECT_EQ(keys::IntertialPlacement.get(), "GreatJob");
}

// A play fails on a text that the table lacks, but meets only the compliment that the dice give it.
TEST_F(PraiseTest, EveryComplimentIsInTheTranslationTable) {
    enterStep();
    // The compliment is drawn at random, so 200 draws make it very unlikely, though not
    // impossible, that one is missed.
    for (int draw = 0; draw < 200; ++draw) step->add<GreatJob>()->removeFromParent();
    EXPECT_THAT(missingTexts(), testing::IsEmpty());
}

using UnlockPopupTest = LevelStage;

TEST_F(UnlockPopupTest, StartsTheLevelOnceEitherWayButOnlyClosingCostsAnAd) {
    const struct {
        std::string place;
        std::size_t ads;
    } cases[] = {{R"("UnlockClaimBTN.png")", 0}, {"384,900", 1}};

    enterStep();
    for (const auto& [place, ads] : cases) {
        int starts = 0;
        // `starts` is captured by reference and ends with the round, so the popup has to be gone
        // before then.
        UnlockLevelPopup::showOn(step, 6, [&] { ++starts; });
        // The tap on the name must do nothing. The repeated press that follows may start the level
        // only once.
        ASSERT_TRUE(play("tap \"Burger\" \n wait 1 \n repeat 2 tap " + place));
        ASSERT_TRUE(play("absent UnlockLevelPopup 0.4"));
        EXPECT_EQ(starts, 1);
        // This is a running total: claiming adds no ad, closing adds the first.
        EXPECT_EQ(hostCalls("showInterstitialAd").size(), ads);
    }
}

using SettingsTest = LevelStage;

TEST_F(SettingsTest, EachSoundSwitchActsAtOnceAndSurvivesARestart) {
    const auto openSettings = [this] {
        enterStep();
        ASSERT_TRUE(play("tap \"PlayareaSettingBTN.png\" \n until Setting 1"));
    };
    const auto expectVolumes = [](float effectsVolume, float musicVolume) {
        EXPECT_NEAR(audio().effectsVolume(), effectsVolume, 0.001);
        EXPECT_NEAR(audio().musicVolume(), musicVolume, 0.001);
    };
    openSettings();
    ASSERT_TRUE(play(R"(tap "SettingSound.png")"));
    expectVolumes(0, 1);

    // The game quits with the popup still open, so a switch must be stored when it is pressed and
    // not when the popup closes.
    quit();
    openSettings();
    expectVolumes(0, 1);
    // The picture of the switched-off sound is itself the switch that turns it back on.
    ASSERT_TRUE(play("tap \"SettingOffLine.png\" \n tap \"SettingMusic.png\""));
    expectVolumes(1, 0);

    quit();
    openSettings();
    expectVolumes(1, 0);
}

TEST_F(SettingsTest, ClosingGivesBackTheLoopsThatOpeningHeld) {
    enterStep();
    const SoundId motor = audio().playEffect(kSlideSound, true);
    const SoundId heldByTheLevel = audio().playEffect(kToolBackSound, true);
    // This loop was silent before the popup opened. Closing may resume only what the popup itself
    // paused, so it must stay silent.
    audio().pauseEffect(heldByTheLevel);

    ASSERT_TRUE(play("tap \"PlayareaSettingBTN.png\" \n until Setting 1 \n wait 0.5"));
    EXPECT_FALSE(audio().isEffectPlaying(motor));

    // Away and back while the popup is up: the popup still holds the motor.
    ASSERT_TRUE(play("background \n foreground \n wait 0.1"));
    EXPECT_FALSE(audio().isEffectPlaying(motor));

    ASSERT_TRUE(play("tap 384,900 \n absent Setting 1"));
    EXPECT_TRUE(audio().isEffectPlaying(motor));
    EXPECT_FALSE(audio().isEffectPlaying(heldByTheLevel));
}

TEST_F(SettingsTest, ThePrivacyLinkOpensThePolicyAndLeavesThePopupUp) {
    options.overrides = {"privacyPolicyLink=policy:test"};
    enterStep();
    step->add<Setting>();
    ASSERT_TRUE(play("tap \"Privacy Policy\" \n wait 1 \n until Setting 0"));
    EXPECT_EQ(hostCalls("openLink"), (std::vector<HostArguments>{{"policy:test"}}));
    EXPECT_FALSE(isInView("Revoke Consent"));
}

class RatingTest : public LevelStage {
protected:
    void SetUp() override {
        options.size = {768, 1024};
        // No browser takes these.
        options.overrides = {"messagingChannelLink=chat:test", "storeService=shop:test", "packageId=game"};
        // The step comes last because it launches the game, which has to find the options already
        // filled.
        enterStep();
    }

    /// With 0 stars it presses only the button.
    void rate(int stars) {
        // A popup that is still up is used again, so that a press without stars can be followed by
        // one with stars.
        if (!findNode<RateUS>()) step->add<RateUS>();
        if (stars > 0) {
            // The stars lie 126 apart: the third is tapped at x 391, the fourth at 517.
            ASSERT_TRUE(play(format("tap %d,270", 13 + 126 * stars)));
        }
        ASSERT_TRUE(play("tap \"RateUsBTN.png\" \n wait 1"));
    }
};

TEST_F(RatingTest, APoorRatingLeadsToSupportAndIsRemembered) {
    rate(0);
    EXPECT_FALSE(isInView("chat:test"));
    rate(3);
    ASSERT_TRUE(play("tap \"chat:test\" \n wait 1 \n tap \"Ok\" \n absent RateUS 0.7"));
    EXPECT_EQ(hostCalls("openLink"), (std::vector<HostArguments>{{"chat:test"}}));
    EXPECT_FALSE(keys::isRateUSDntAsk.get());

    // This is a new popup with no stars chosen. The support link shows only because the poor
    // rating was remembered.
    rate(0);
    EXPECT_TRUE(isInView("chat:test"));
    EXPECT_THAT(missingTexts(), testing::IsEmpty());
}

TEST_F(RatingTest, AGoodRatingLeadsToTheReviewOnceAndThenToTheStore) {
    // Four stars already count as good, while three led to support.
    rate(4);
    EXPECT_EQ(findNode<RateUS>(), nullptr);
    EXPECT_TRUE(keys::isRateUSDntAsk.get());
    rate(5);
    EXPECT_EQ(hostCalls("InAppReviewApp").size(), 1U);
    // The review is asked for only once, so the second good rating opens the store, at an address
    // built from the two overrides.
    EXPECT_EQ(hostCalls("openLink"), (std::vector<HostArguments>{{"shop:test/store/apps/details?id=game"}}));
}

using ConfirmAlertTest = LevelStage;

TEST_F(ConfirmAlertTest, ATapBeforeItHasPausedTheScreenStillClosesIt) {
    enterStep();
    step->add<AlertMsgCommon>()->SetTextName("All letters in sudoku are correct!");
    // No wait comes before the tap, so it reaches the alert before the pause has set in. Closing
    // must not leave the level paused afterwards.
    ASSERT_TRUE(play("tap \"Ok\" \n absent AlertMsgCommon 0.3"));
    EXPECT_TRUE(isStepRunning());
}

TEST_F(ConfirmAlertTest, ClosingLeavesTheSoundsThatItPausedSilent) {
    enterStep();
    const SoundId verdict = audio().playEffect(kSlideSound, true);
    step->add<AlertMsgCommon>()->SetTextName("Red letters in sudoku are incorrect!");
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_FALSE(audio().isEffectPlaying(verdict));

    ASSERT_TRUE(play("tap \"Ok\" \n absent AlertMsgCommon 1"));
    EXPECT_TRUE(isStepRunning());
    // Unlike the settings popup, this one does not resume the sounds it paused, although the level
    // itself runs on.
    EXPECT_FALSE(audio().isEffectPlaying(verdict));
}

TEST_F(ConfirmAlertTest, AnEmptyTitleOrMessageLeavesTheOneThatIsThere) {
    enterStep();
    auto* alert = step->add<AlertMsgCommon>();
    alert->SetTitleAndText("", "Keep Playing");
    // The empty title leaves the default one standing. In the next call the empty message likewise
    // keeps "Keep Playing".
    EXPECT_TRUE(isInView("ALERT"));
    alert->SetTitleAndText("Level", "");
    alert->SetExtraText("Good Job");
    for (const char* text : {"Level", "Keep Playing", "Good Job"})
        EXPECT_TRUE(isInView(MultiLanguage(text))) << text;
}

TEST_F(ConfirmAlertTest, OnlyYesLeavesForTheMiniGamePicker) {
    enterStep();
    const auto ask = [this] {
        step->add<AlertMsgCommon>()->SetConfirmationText("Are You Sure You Want To Exit?");
        // A tap beside the buttons must not answer the question, so the popup stays and the level
        // remains paused.
        ASSERT_TRUE(play("tap 384,900 \n wait 1"));
        EXPECT_FALSE(isInView("Ok"));
        EXPECT_FALSE(isStepRunning());
    };
    ask();
    ASSERT_TRUE(play("tap \"No\" \n absent AlertMsgCommon 0.2"));
    EXPECT_TRUE(isStepRunning());

    ask();
    // "No" comes too late once "Yes" has been pressed. The loading screen is still up after 3
    // seconds and gives way to the picker within the next 0.4.
    ASSERT_TRUE(play("tap \"Yes\" \n tap \"No\" \n wait 3 \n until LoadingScreen 0 \n until MiniGameLS 0.4"));
}

}  // namespace
}  // namespace wembleton
