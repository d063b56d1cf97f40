/*
 * Starts the real game on a simulated clock, again and again within one test, and checks what its
 * start-up does with ads, sound, language and asset packs. Overrides go into `options` while no
 * game runs, and the next use of run() or play() starts one with them. quit() ends that run but
 * keeps the saved data, so a later start can be checked against what an earlier one stored.
 */
#include <algorithm>

#include "engine/storage/files.h"
#include "screens/story_screen.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

class SplashTest : public GameTest {
protected:
    // Counts in the record of the current run only. Once quit() has dropped that run, the count
    // begins again at zero.
    long callsTo(std::string_view method) {
        return std::ranges::count(run().record().hostCalls, method, &playtest::RunRecord::HostCall::method);
    }
};

TEST_F(SplashTest, WaitsForTheAdsButNotForEver) {
    struct Case {
        const char* name;
        std::vector<std::string> overrides;
        double seconds;
    };
    // The desktop host reports after 0.6 s; a state of 3 is one that it never settles.
    const Case cases[] = {
        {"all reported", {"startadswaittime=9"}, 3.6},
        {"no time given", {"IsBannerLoaded=3"}, 8},
        {"time given", {"IsSQBannerLoaded=3", "startadswaittime=9"}, 12},
        {"offline", {"IsBannerLoaded=3", "startadswaittime=9", "online=false"}, 8},
        {"no start flow", {"IsBannerLoaded=3", "startadswaittime=9", "startadflow=false"}, 8},
        {"an ad that is not wanted", {"IsFullAdLoaded=3", "IsAppOpenLoaded=3"}, 3.6},
        {"an ad that the first run drops",
         {"IsFullAdLoaded=3", "isPlayBTNAdShow=true", "startadswaittime=9"},
         8},
    };
    for (const Case& each : cases) {
        // A running game has already started with its overrides, so it must go before they change.
        // On the first pass there is none, and this does nothing.
        quit();
        options.overrides = each.overrides;
        // The limit of 20 lies well above the longest expected wait of 12, so a late gate shows up
        // as a wrong time.
        run().waitUntil([] { return playtest::findInView("Start") || findNode<StoryScreen>(); }, 20);
        EXPECT_NEAR(run().seconds(), each.seconds, 0.1) << each.name;
        // Tells which of the two conditions ended the wait: the story may come up by itself only
        // where the start flow is off.
        EXPECT_EQ(findNode<StoryScreen>() != nullptr, !keys::startadflow.get()) << each.name;
    }
}

TEST_F(SplashTest, ShowsOneStartUpAdAndNoneOnTheFirstRun) {
    options.overrides = {"isAppOpenOnStartFromConfig=true", "IsAppOpenLoaded=1", "IsFullAdLoaded=1",
                         "isAppOpenAdDisplay=true", "isAppOpenFromConfig=true"};
    const auto adsAfterStart = [this] {
        EXPECT_TRUE(play("until \"Start\" \n tap \"Start\" \n wait 3"));
        // Taken before quit(), which throws the record away.
        const std::pair ads{callsTo("showAppOpenAds"), callsTo("showInterstitialAd")};
        // Set while the game still runs, so that the next start counts as a later one and may show
        // ads.
        keys::isGamePlayFirstTime.set(true);
        quit();
        return ads;
    };
    EXPECT_EQ(adsAfterStart(), std::pair(0L, 0L));
    EXPECT_EQ(adsAfterStart(), std::pair(1L, 0L));
    options.overrides.push_back("isPlayBTNAdShow=true");
    // The interstitial takes the place of the app-open ad, so there is still one ad and not two.
    EXPECT_EQ(adsAfterStart(), std::pair(0L, 1L));

    // Without a Start button the story follows the app-open ad at once.
    options.overrides.push_back("startadflow=false");
    EXPECT_TRUE(play("until StoryScreen 0.2 \n expect-call showAppOpenAds"));
}

TEST_F(SplashTest, AMutedGameStaysMutedWhenTheGateOpensAtOnce) {
    ASSERT_TRUE(play("wait 0.1 \n set music_Vol 0 \n set effect_Vol 0"));
    quit();
    options.overrides = {"IsBannerLoaded=1", "IsSQBannerLoaded=1", "startadflow=false"};
    ASSERT_TRUE(play("until StoryScreen 3.1"));
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 0);
}

TEST_F(SplashTest, TheChosenLanguageSurvivesARestartUnlessItIsNoRow) {
    ASSERT_TRUE(play(R"(until "Start"
                        tap "Start"
                        until LanguageSelection
                        wait 0.2
                        tap "LS_Flag2.png"
                        wait 0.2
                        tap "LS_Flag1.png"
                        wait 0.2
                        tap "LS_DoneBtn.png"
                        until AgeSelectPopup 0.3)"));
    quit();
    // The flag tapped last counts, and its French text for the start button shows that the choice
    // was saved.
    ASSERT_TRUE(play("until \"Commencer\""));

    // Row 31 is still accepted, while 32 and -1 lie just outside the rows and fall back to 0.
    for (const auto& [stored, row] : {std::pair{31, 31}, {32, 0}, {-1, 0}}) {
        keys::HLanguageID.set(stored);
        quit();
        // LanguageID is a global that starts nothing when read, so the game has to be launched
        // first.
        run().launch();
        EXPECT_EQ(LanguageID, row) << stored;
    }
}

TEST_F(SplashTest, FetchesAPackAgainOnlyAfterAnUpdate) {
    const auto downloadsIn = [this](const std::string& version) {
        quit();
        options.overrides = {"IsAssetPackEnable=true", "CurAppVersion=" + version};
        run().wait(3);
        return callsTo("downloadAssetPack");
    };
    EXPECT_EQ(downloadsIn("1.2"), 1);
    // Stands in for what a finished download leaves in the pack's folder.
    ASSERT_TRUE(files().write(keys::AssetPackPath("AssetPack1").get() + "/packed.txt", "x"));
    // Going from 1.2 to 1.2.1 fetches nothing, but going on to 1.3 does.
    EXPECT_EQ(downloadsIn("1.2.1"), 0);
    // Found by its bare name, so this start has made the pack's folder one that files are looked
    // up in.
    EXPECT_TRUE(files().exists("packed.txt"));
    EXPECT_EQ(downloadsIn("1.3"), 1);
}

}  // namespace
}  // namespace wembleton
