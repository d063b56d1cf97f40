/*
 * Follows a player from the level list through the story pages into a level, with the locks,
 * videos, ads, asset packs and popups that can come between. After `launch`, the levels are bare
 * steps whose view numbers gather in `startedViews`; tests that go straight to `play` do without
 * that. A level has two numbers, its view (which picture and level it is) and its place in the
 * list, and the two differ once the sequence is changed. `quit` followed by another `play` or
 * `launch` stands for a restart, with `options` still in force.
 */
#include "screens/level_list.h"

#include "engine/storage/files.h"
#include "engine/ui/scroll_view.h"
#include "framework/play_clocks.h"
#include "host/host_methods.h"
#include "level_stage.h"
#include "screens/how_to_pager.h"
#include "screens/level_catalogue.h"

namespace wembleton {
namespace {

constexpr const char* kOpenList = "open LevelScreen \n wait 4.1 \n";
// `true` means that the level is locked behind a video, so level 1 is open here and level 2 is
// not.
constexpr const char* kLockSecondLevel = R"(levelvideodisplay={"Level1": false, "Level2": true})";
// Four pages take three turns. The pauses keep a tap from falling into the turn before it.
constexpr const char* kReadPages =
    "tap \"Next\" \n wait 0.5 \n tap \"Next\" \n wait 0.5 \n tap \"Next\" \n wait 0.5 \n";
constexpr const char* kOpenExitPopupInLevel =
    "tap \"PlayareaLevelBTN.png\" \n until ExitPopup 1 \n wait 0.5 \n";

// `view` is the number in the picture's name, which need not be the thumbnail's place in the list.
std::string tapThumbnail(int view) {
    return numbered("tap \"NEW_LS_Thumb%d.png\" \n", view);
}

/// Every level is a bare step here, and notes which view it stands for.
class LevelListTest : public LevelStage {
protected:
    void launch() {
        run().launch();
        links().levelScene = [this](int view) {
            startedViews.push_back(view);
            return createScene<BareStep>();
        };
    }

    ::testing::AssertionResult startFromPager() {
        // The second press on "Done" must not start the level again. Tests that look at
        // `startedViews` would see the view twice.
        return play(std::string(kReadPages) + "repeat 2 tap \"Done\" \n absent LVL_StoryScreen 3.2");
    }

    std::vector<int> startedViews;
};

TEST_F(LevelListTest, AThumbnailLeadsThroughItsOwnPagesToTheLevelAtItsPlace) {
    options.overrides = {R"(leveldisplaysequece={"Level2": 5, "Level5": 2})"};
    launch();
    keys::LevelNewTagAt(1).set(true);
    keys::GreatJobShowCount.set(3);
    ASSERT_TRUE(
        play(kOpenList + tapThumbnail(5) + "until \"NEW_LS_Level_5_1.png\" 0 \n back \n absent ExitPopup 0"));
    // View 5 now stands at place 2. The pages go by the view, the replay key by the place, and the
    // tag of a new level by the place counted from 0, hence index 1.
    EXPECT_EQ(keys::LevelForReplay.get(), 2);
    EXPECT_FALSE(keys::LevelNewTagAt(1).get());
    EXPECT_EQ(keys::GreatJobShowCount.get(), 0);

    ASSERT_TRUE(startFromPager());
    EXPECT_EQ(startedViews, std::vector{5});
    EXPECT_TRUE(isLevelPlayStartTimeSet());
    EXPECT_FALSE(isNewFlowKeybackStop);
}

// The pager falls back on the shared pages without a word, so a level that lost its own would not show.
TEST_F(LevelListTest, EveryLevelHasItsOwnThumbnailAndFourPages) {
    launch();
    // An empty or shortened sequence would let the loop below pass without checking the missing
    // levels.
    ASSERT_EQ(std::ssize(ViewSequence), 8);
    for (int view = 1; view <= std::ssize(ViewSequence); ++view) {
        EXPECT_TRUE(files().exists(numbered("NEW_LS_Thumb%d.png", view))) << view;
        for (int page = 1; page <= 4; ++page) {
            EXPECT_TRUE(files().exists(numbered("NEW_LS_Level_%d_%d.png", view, page)))
                << view << "." << page;
        }
    }
}

TEST_F(LevelListTest, TheDispatcherClearsTheStackAndFallsBackOnTheList) {
    launch();
    for (const auto& [selection, screen] :
         {std::pair{8, "BareStep"}, {0, "LevelScreen"}, {10, "LevelScreen"}}) {
        // A second scene is laid on top first, as a count of 1 afterwards would prove nothing if
        // there had been only one.
        run().stepAfter([] { director().push(createScene<BareStep>()); });
        // 8 is the last place and starts a level. 0 and 10 lie outside the sequence and must end
        // on the list.
        LevelSelection = selection;
        run().stepAfter(LevelScreen::replacePlayarea);
        EXPECT_EQ(run().record().scenes.back(), screen) << selection;
        EXPECT_EQ(director().sceneCount(), 1) << selection;
    }
    EXPECT_EQ(startedViews, std::vector{8});
}

TEST_F(LevelListTest, AnUnlockAndItsNewTagSurviveARestart) {
    options.overrides = {kLockSecondLevel};
    ASSERT_TRUE(play(kOpenList + tapThumbnail(2) + "until UnlockLevelPopup 1"));
    // The game quits with the unlock popup still up and nothing claimed, so the unlock must have
    // been stored by the time the popup appears.
    quit();

    ASSERT_TRUE(play(kOpenList));
    // The table in `options` still calls level 2 locked after the restart. The missing video badge
    // therefore comes from what was stored.
    EXPECT_FALSE(isInView("LVL_WatchAdBack.png"));
    EXPECT_TRUE(isInView("LVL_NewTag.png"));
    EXPECT_TRUE(play(tapThumbnail(2) + "until LVL_StoryScreen 0"));
}

TEST_F(LevelListTest, WithoutALockTableEveryLevelCostsAVideo) {
    options.overrides = {"levelvideodisplay=not json"};
    // Level 1 is asked for on purpose: a table that can't be read must not leave even the first
    // level open.
    EXPECT_TRUE(play(kOpenList + tapThumbnail(1) + "until UnlockLevelPopup 1"));
}

TEST_F(LevelListTest, OpeningALevelEndsTheWaitForAnotherLevelsVideo) {
    // The second round presses back first, so that the thumbnails are those in the exit popup.
    for (const char* place : {"", "back \n"}) {
        options.overrides = {kLockSecondLevel, "online=false"};
        const std::string dismissAlert = "tap \"Ok\" \n absent AlertPopup 2 \n";
        ASSERT_TRUE(play("set WatchAd0 true \n set WatchAd1 false \n" + std::string(kOpenList) + place +
                         tapThumbnail(2) + dismissAlert + tapThumbnail(1)));
        // Setting the key now stands for the video of level 2 coming through late. Level 1 has
        // been chosen since, so no unlock popup may appear over its pages.
        EXPECT_TRUE(
            play("set WatchAd1 true \n wait 1 \n absent UnlockLevelPopup 0 \n until LVL_StoryScreen 0"))
            << place;
        quit();
    }
}

TEST_F(LevelListTest, ALevelWaitsForItsAssetPack) {
    options.overrides = {"IsAssetPackEnable=true", "online=false"};
    ASSERT_TRUE(play(kOpenList + tapThumbnail(1) + "until AlertPopup 1 \n absent LVL_StoryScreen 0"));
    ASSERT_TRUE(play("tap \"Ok\" \n wait 2 \n set AssetPackDownload_AssetPack1 true"));
    // The pack now counts as downloaded, and pressing the same thumbnail again goes on to the
    // pages without another tap by the player.
    run().stepAfter([] { findNode<LevelScreen>()->pressSelectedThumbAgain(); });
    EXPECT_NE(findNode<LVL_StoryScreen>(), nullptr);
}

TEST_F(LevelListTest, TheWayIntoALevelCostsAnAdExceptTheFirstTimeAndAfterAVideo) {
    options.overrides = {kLockSecondLevel, "isLevelThumbAdShow=true"};
    launch();
    const std::string claim =
        "until UnlockLevelPopup 1 \n tap \"UnlockClaimBTN.png\" \n until LVL_StoryScreen 1";
    // The numbers are running totals, so the order of the rounds matters. The first start is free,
    // the second costs one ad, and the third leaves the total at 1 because the player has come by
    // way of a video.
    const std::pair<std::string, std::size_t> adsSoFar[] = {
        {tapThumbnail(1), 0}, {tapThumbnail(1), 1}, {tapThumbnail(2) + claim, 1}};
    for (const auto& [choice, ads] : adsSoFar) {
        ASSERT_TRUE(play(kOpenList + choice));
        ASSERT_TRUE(startFromPager());
        EXPECT_EQ(hostCalls(methods::kShowInterstitialAd.name).size(), ads) << choice;
    }
}

TEST_F(LevelListTest, TheMiniGamesButtonShutsOutTheThumbnails) {
    // The thumbnail is tapped right after the button, while the list is still on screen.
    EXPECT_TRUE(play(kOpenList + std::string("tap \"MiniGameBTN.png\" \n") + tapThumbnail(1) +
                     "absent LVL_StoryScreen 0 \n until MiniGameLS 3.5"));
}

TEST_F(LevelListTest, ComesBackToTheLevelThatWasPlayed) {
    options.size = {768, 1024};
    ASSERT_TRUE(play(kOpenList));
    for (int place = 1; place <= levelCount(); ++place) {
        keys::LevelForReplay.set(place);
        ASSERT_TRUE(play("open LevelScreen \n wait 0.3"));
        const ScrollView* grid = findNode<ScrollView>();
        // Thumbnails are tagged with their place, not their view.
        const Node* thumbnail = grid->content()->childByTag(place);
        // The centre of the thumbnail must lie in the visible part of the grid, so the list has to
        // scroll by itself for places further down.
        EXPECT_FALSE(grid->isClippedAt(thumbnail->toWorld(thumbnail->size().center()))) << place;
    }
}

TEST_F(LevelListTest, AsksForNotificationsOnceAndForARatingEverySecondLevel) {
    struct Visit {
        int completions;
        bool hasDeclined;
        bool asksForRating;
        std::size_t notificationRequestsSoFar;
    };
    launch();
    // Two completions ask for a rating unless the player has declined, and neither of those visits
    // asks for notifications. The third visit makes the one request, and the fourth must not
    // repeat it.
    for (const Visit& visit :
         {Visit{2, false, true, 0}, {2, true, false, 0}, {1, false, false, 1}, {1, false, false, 1}}) {
        RateUSCounter = visit.completions;
        keys::isRateUSDntAsk.set(visit.hasDeclined);
        ASSERT_TRUE(play(kOpenList));
        // A failed play is a valid outcome here, so the result is turned into a plain bool and
        // compared.
        EXPECT_EQ(bool(play("until RateUS 0")), visit.asksForRating);
        EXPECT_EQ(hostCalls(methods::kAskForNotificationPermission.name).size(),
                  visit.notificationRequestsSoFar);
        // Two completions are used up by the visit and leave 0, even when the rating was declined.
        // A single one stays and counts towards the next visit.
        EXPECT_EQ(RateUSCounter, visit.completions % 2);
    }
}

TEST_F(LevelListTest, ThePagerMakesRoomForABannerOnlyWhereItsButtonsStayOnScreen) {
    for (const auto& [size, buttonY] : {std::pair{Size{768, 1024}, 206}, {Size{720, 1280}, -44}}) {
        options.size = size;
        launch();
        keys::Scale_Ratio.set(0.89f);
        ASSERT_TRUE(play(kOpenList + tapThumbnail(1)));
        EXPECT_EQ(playtest::findInView("Lvl_NextPrevBTN.png")->y(), buttonY);
        // Going through the pages shows that the buttons can be pressed at both heights.
        EXPECT_TRUE(startFromPager());
        quit();
    }
}

TEST_F(LevelListTest, OnATabletThePagesShrinkBelowTheSquareBanner) {
    options.size = {768, 1024};
    ASSERT_TRUE(play("set isLocalAdsShow true \n set isSQBannerShowFromConfig true \n" +
                     std::string(kOpenList) + tapThumbnail(1) + "wait 1"));
    const Node* banner = playtest::findInView("LocalAds_BannerBG.png");
    ASSERT_NE(banner, nullptr);
    const Node* page = playtest::findInView("NEW_LS_Level_1_1.png");
    // World y grows upwards, so the page's top edge must not rise above the banner's bottom edge,
    // while the buttons below must not drop under 0.
    EXPECT_LE(page->worldBox().top(), banner->worldBox().bottom());
    EXPECT_GE(playtest::findInView("Lvl_NextPrevBTN.png")->worldBox().bottom(), 0);
    EXPECT_TRUE(startFromPager());
}

TEST_F(LevelListTest, TheExitPopupPausesALevelUntilItIsTurnedDown) {
    enterStep();
    // A refusal is the "No" button, the closing cross or a tap at a plain point.
    for (const char* refusal : {"\"No\"", "\"Shop_close.png\"", "384,900"}) {
        ASSERT_TRUE(play(kOpenExitPopupInLevel));
        EXPECT_FALSE(isStepRunning());
        // "Yes" is tapped while the refused popup is on its way out. It must no longer leave the
        // level.
        ASSERT_TRUE(play(format("tap %s \n tap \"Yes\" \n absent ExitPopup 0.5", refusal)));
        EXPECT_TRUE(isStepRunning()) << refusal;
        EXPECT_FALSE(isNativeNotHideOnPopup);
    }
}

TEST_F(LevelListTest, EitherWayOutOfALevelLeavesNoSceneAndNoLoopBehind) {
    launch();
    const std::string byYes = "tap \"Yes\" \n until LevelScreen 3.3";
    const std::string byThumbnail = tapThumbnail(2) + kReadPages + "tap \"Done\" \n absent ExitPopup 3.2";
    for (const std::string& wayOut : {byYes, byThumbnail}) {
        ASSERT_TRUE(play("level 1"));
        run().stepAfter([] { director().push(createScene<BareStep>()); });
        const SoundId motor = audio().playEffect("PARTICLE.mp3", true);
        ASSERT_TRUE(play(kOpenExitPopupInLevel + wayOut));

        // A loop that had merely been paused would start again here. Only one that was really
        // stopped stays silent.
        audio().resumeAllEffects();
        EXPECT_FALSE(audio().isEffectPlaying(motor)) << wayOut;
        EXPECT_EQ(director().sceneCount(), 1) << wayOut;
    }
    // `level 1` starts view 1 in both rounds and the thumbnail adds view 2. The steps pushed by
    // hand do not pass through the link and are not noted.
    EXPECT_EQ(startedViews, (std::vector{1, 1, 2}));
}

TEST_F(LevelListTest, TheExitQuestionLiesClearOfTheStripAndTheButtonsOnATablet) {
    options.size = {768, 1024};
    ASSERT_TRUE(play(std::string(kOpenList) + "back"));
    const Node* question = playtest::findInView("Are You Sure? Do You Really Want To Leave?");
    ASSERT_NE(question, nullptr);
    // The question has to fit between the strip of thumbnails above it and the buttons below it.
    EXPECT_LE(question->worldBox().top(), playtest::findInView("NEW_LS_Thumb1.png")->worldBox().bottom());
    EXPECT_GE(question->worldBox().bottom(), playtest::findInView("Exit_YesBTN.png")->worldBox().top());
}

}  // namespace
}  // namespace wembleton
