/*
 * Checks the game's own advertising: the order in which apps take turns, which local banner shows
 * beside the host's, what a tap opens and how the list of more games is laid out. App lists go
 * into the stored key as JSON, and are then read either by a direct call or by opening a screen in
 * a script. Results come from the rotation's globals, the banner layer and the links the run has
 * recorded.
 */
#include <gmock/gmock.h>

#include "host/demo_class.h"
#include "host/host_globals.h"
#include "host/stored_keys.h"
#include "promotion/local_ads.h"
#include "promotion/more_apps_button.h"
#include "promotion/promotion_data.h"
#include "promotion/promotion_globals.h"
#include "promotion/rotation.h"
#include "screens/screen.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using Texts = std::vector<std::string>;

class AdsTest : public GameTest {
protected:
    AdsTest() {
        // The store service stays last, since one test removes it with pop_back().
        options.overrides = {"isLocalAdsShow=true", "isBannerShowFromConfig=true",
                             "isSQBannerShowFromConfig=true", "storeService=https://store.example"};
    }

    void storeList(const std::string& text) {
        // Comes first so that the text lands in the store of the run under test.
        run();
        keys::MoreAppJsonContent.set(text);
    }
};

TEST_F(AdsTest, AppsTakeTurnsInTheListsOrderAndBorrowWhatTheyLack) {
    storeList(R"({"more_apps": [
        {"package_name": "b.two", "app_name": "Two", "category": "z", "designed_for_family": "true"},
        {"app_name": "No id"},
        {"package_name": "b.three", "category": "a", "designed_for_family": true}
    ], "primary_app": {"android": [
        {"package_name": "b.zero", "app_name": "Zero", "primary_type": "Other"},
        {"package_name": "b.one", "app_name": "One", "primary_type": "The Primary"}
    ]}})");
    setupMoreAppsMap();
    // A second reading must not add the apps again: the turns below come back to b.zero after
    // four.
    setupMoreAppsMap();
    EXPECT_FALSE(keys::IsLocalAdRefreshed.get());

    Texts turns;
    for (int turn = 0; turn < 5; ++turn) {
        turns.push_back(Str_CurrentLocalAds + " " + getLocalAdsDetail(MAPP_ANDROIDAPPNAME) +
                        getLocalAdsDetail(MAPP_ISFAMILY));
        ChangeCurrentLocalAds(false);
    }
    // The primary apps go first, and the entry without an id is skipped. b.zero is not of the
    // primary type and b.three has no name, and both show the name One. The text "true" counts as
    // 0 for families, the JSON value true as 1. The fifth turn starts over.
    EXPECT_EQ(turns, (Texts{"b.zero One", "b.one One", "b.two Two0", "b.three One1", "b.zero One"}));
}

TEST_F(AdsTest, TheBannersGiveWayToTheHosts) {
    ASSERT_TRUE(play("open MainScreen \n wait 2"));
    const LocalAds* ads = LocalAds::current();
    // Plays the script, gives the banners 0.6 s to settle and names those in view. The calls below
    // share one game, so each starts from the state the last one left, and their order matters.
    const auto shown = [&](const char* script) {
        EXPECT_TRUE(play(script) && play("wait 0.6"));
        return std::string(ads->isLocalBannerAdVisible() ? "banner" : "") +
               (ads->isLocalSQBannerAdVisible() ? "square" : "");
    };
    EXPECT_EQ(shown("set IsBannerLoaded 0"), "banner");
    EXPECT_EQ(shown("set IsBannerLoaded 2 \n wait 1 \n back"), "square");
    // With 1 the host's own banner takes the place, so neither local one shows, here or after the
    // next back. Setting 2 brings the local banner back.
    EXPECT_EQ(shown("set IsBannerLoaded 1"), "");
    EXPECT_EQ(shown("back"), "");
    EXPECT_EQ(shown("set IsBannerLoaded 2"), "banner");
}

TEST_F(AdsTest, AnAdOpensOnlyOnATapAndOnlyWithALink) {
    // The press begins on one part of the ad and ends on another, so it is no tap.
    ASSERT_TRUE(play("open MainScreen \n wait 2 \n drag \"LocalAds_AD.png\" \"Download Now\" 0.3"));
    EXPECT_EQ(openedLinks(), Texts{});
    ASSERT_TRUE(play("wait 1 \n back \n wait 1 \n tap \"Download Now\""));
    EXPECT_THAT(openedLinks(), testing::ElementsAre(testing::EndsWith("%3D24localsqbanner")));

    quit();
    // Takes away the store service; without it there is no link to open. The quit before it makes
    // the change count and starts a fresh record of links.
    options.overrides.pop_back();
    ASSERT_TRUE(play("open MainScreen \n wait 2 \n tap \"Download Now\""));
    EXPECT_EQ(openedLinks(), Texts{});
}

TEST_F(AdsTest, AnUncoveredSceneKeepsItsOneLayerAndShortcutsAreFollowed) {
    ASSERT_TRUE(play("configure messagingChannelLink test:chat \n open MainScreen \n wait 1"));
    const LocalAds* ads = LocalAds::current();
    director().push(createScene<Layer>());
    ASSERT_TRUE(play("wait 1"));
    director().pop();
    ASSERT_TRUE(play("wait 0.1 \n expect IsLocalAdsCreated true \n expect IsPopSceneDone false"));
    // Asked for again on a scene that already has its layer, this must leave the same object in
    // place.
    AddLocalAdsClass();
    EXPECT_EQ(findNode<LocalAds>(), ads);

    ASSERT_TRUE(play("set ShortCutTap 4 \n set ShortCutClick true \n wait 2"));
    EXPECT_EQ(openedLinks(), Texts{"test:chat"});
}

TEST_F(AdsTest, MoreGamesTakesAnyNumberOfCategoriesAndOpensTheAppThatIsTapped) {
    std::string list = "[";
    // All twelve apps share the empty category; the letters and zzLast then add categories of
    // their own. The pieces end in a comma, so the last entry closes the list.
    for (int number = 1; number <= 12; ++number) {
        list += format(R"({"package_name": "c.app%d", "category": ""},)", number);
    }
    for (char category = 'A'; category <= 'Z'; ++category) list += format(R"({"category": "%c"},)", category);
    storeList(list + R"({"category": "zzLast", "package_name": "c.last"}])");
    keys::isLocalAdsShow.set(false);

    // The row has scrolled to its end, where "9" comes after "12".
    ASSERT_TRUE(play("open moreApp \n wait 2.5 \n tap 688,970 \n drag 688,970 560,970 0.3"));
    // The empty category, 26 letters and zzLast. The drag after the tap opens nothing, as the two
    // links below show.
    EXPECT_EQ(MoreAppDetailsNew.size(), 28u);
    // The last row comes to rest above the bottom edge.
    ASSERT_TRUE(play("repeat 9 drag 500,0 500,1000 0.3 \n wait 2 \n tap 80,40"));
    const std::string store = "https://store.example/store/apps/details?id=";
    EXPECT_EQ(openedLinks(), (Texts{store + "c.app9", store + "c.last"}));

    // An app without any category leaves no rows, but the screen must still open with its title.
    storeList(R"({"more_apps": [{"package_name": "c.app"}]})");
    EXPECT_TRUE(play("open moreApp \n until \"More Games\" 0"));
    EXPECT_TRUE(MoreAppDetailsNew.empty());
}

TEST_F(AdsTest, TheMoreAppsButtonWaitsForItsPictureAndTheHostsOffer) {
    ASSERT_TRUE(play("open MoreAppBTNCommon"));
    auto* button = findNode<MoreAppBTNCommon>()->children().front();
    button->setPosition(kCanvasCenter);
    MoreAppPath = "Shop_close.png";
    // The picture alone is not enough; the button appears once the host's flag is set too.
    ASSERT_TRUE(play("wait 0.1 \n absent \"Shop_close.png\" 0"));
    isMoreAppShowFromService = true;
    ASSERT_TRUE(play("wait 0.1"));
    // Counted after the button has appeared, so the difference comes from the taps: none for the
    // one beside it, one for the one on it.
    const std::size_t calls = run().record().hostCalls.size();
    ASSERT_TRUE(play("tap 100,100 \n tap \"Shop_close.png\""));
    EXPECT_EQ(run().record().hostCalls.size(), calls + 1);
}

}  // namespace
}  // namespace wembleton
