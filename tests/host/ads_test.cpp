/*
 * Checks when a request for an ad reaches the host, and what the player sees until it does. The
 * host only records calls, and taking the calls also empties the record, so each check covers what
 * happened since the last one. Stored keys tell the code which ads have loaded and which kinds are
 * switched on. The overlay and the alert are found on the scene by their tags. Time matters
 * throughout, so most checks come in pairs, just before and just after a limit.
 */
#include "app/wiring.h"
#include "host/demo_class.h"
#include "host/stored_keys.h"
#include "screens/alert_popup.h"
#include "screens/wait_overlay.h"
#include "support/game/hosted_stage.h"

namespace wembleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

constexpr const char* kRewardClick = "sendGameAnalyticsEventRewardClick";

/// The overlay and the alerts are the screens', which the host layer reaches through the links.
class Ads : public HostedStageTest {
protected:
    Ads() { fillLinks(links()); }

    Node* overlay() const { return scene->childByTag(AppOpen_Loading::kTag); }
    Node* alert() const { return scene->childByTag(AlertPopup::kTag); }
};

TEST_F(Ads, OfflineThereIsNoInterstitialAndAVideoRequestOnlyAlerts) {
    host.answers["isInternetConnected"] = false;
    demoClass::ShowFullScreenAd(scene);
    demoClass::showVideoAd("Straw");

    // Neither request gets as far as the host, and only the one for a video tells the player why.
    EXPECT_THAT(host.takeCalls(), IsEmpty());
    EXPECT_EQ(keys::TempItem.get(), "");
    EXPECT_TRUE(showing(kCheckConnectionMessage));
    EXPECT_FALSE(overlay());
}

TEST_F(Ads, AnInterstitialIsPlacedByClassNameAndHoldsAppOpenAdsBack) {
    keys::isAppOpenAdDisplay.set(true);
    keys::isAppOpenFromConfig.set(true);
    // The node is made only for its class name, which is stored as the placement.
    demoClass::ShowFullScreenAd(make<AppOpen_Loading>());
    EXPECT_EQ(keys::IntertialPlacement.get(), "AppOpen_Loading");

    // The interstitial blocks app-open ads for about 2.5 s: a request at 2.4 s is lost and one at
    // 2.6 s goes through. The second of the two requests there is dropped as well.
    wait(2.4f);
    demoClass::showAppOpenAds(true);
    EXPECT_THAT(host.takeCalls(), ElementsAre("showInterstitialAd"));

    wait(0.2f);
    demoClass::showAppOpenAds(true);
    demoClass::showAppOpenAds(true);
    EXPECT_THAT(host.takeCalls(), ElementsAre("showAppOpenAds"));
}

TEST_F(Ads, AnAnnouncedAdWaitsBehindTheOverlayAndASecondRequestIsDropped) {
    // `seconds` is how long the overlay stays before the ad is asked for, and `atOnce` lists the
    // calls made without waiting for it.
    const struct {
        Callback request;
        float seconds;
        Calls atOnce;
        const char* ad;
    } roads[] = {
        {[] { demoClass::ShowFullScreenAd(nullptr, "GreatJob"); }, 2, {}, "showInterstitialAd"},
        {[] { demoClass::showVideoAd("Straw", "Ballon"); }, 2, {kRewardClick}, "showVideoAd"},
        {[] { demoClass::showAppOpenAds(false); }, 0.5f, {}, "showAppOpenAds"},
    };
    for (const auto& state : {keys::IsFullAdLoaded, keys::isRVideoLoaded, keys::IsAppOpenLoaded}) {
        state.set(kAdLoaded);
    }
    keys::isAppOpenAdDisplay.set(true);
    keys::isAppOpenFromConfig.set(true);

    for (const auto& road : roads) {
        SCOPED_TRACE(road.ad);
        road.request();
        wait(road.seconds - 0.1f);
        // Asked again 0.1 s before the ad is due, the code must neither ask the host twice nor
        // start the wait over. The reward click is counted once too.
        road.request();
        EXPECT_EQ(host.takeCalls(), road.atOnce);
        EXPECT_TRUE(showing("Ad is Loading..."));

        wait(0.2f);
        EXPECT_THAT(host.takeCalls(), ElementsAre(road.ad));
        EXPECT_TRUE(showing("Please Wait..."));
        wait(0.5f);
        EXPECT_FALSE(overlay());
        // Leaves enough time after the ad for the next kind not to be held back by this one.
        wait(2);
    }
}

TEST_F(Ads, AVideoThatLoadsLateIsShownOnceMoreAndTheOverlayBlocksTapsUntilThen) {
    int taps = 0;
    // The listener lies beneath the overlay, so it counts only the taps that get past it.
    scene->add<Layer>()->listenForTouch({.began = [&](const Touch&) { return ++taps > 0; }});
    demoClass::showVideoAd("Straw");
    wait(3);
    tapAt(kCanvasCenter);
    EXPECT_THAT(host.takeCalls(), ElementsAre("showVideoAd"));

    keys::isRVideoLoaded.set(kAdLoaded);
    // 30 s is well past the point where a video that never loads would raise the alert, so loading
    // must have called that off.
    wait(30);
    tapAt(kCanvasCenter);
    EXPECT_THAT(host.takeCalls(), ElementsAre(kRewardClick, "showVideoAd"));
    // Of the two taps, only the one after the video gets through.
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(alert());
}

TEST_F(Ads, AVideoThatNeverLoadsAlertsTwentySecondsAfterTheLastRequest) {
    demoClass::showVideoAd("Straw");
    wait(10);
    demoClass::showVideoAd("Sticker");
    // The second request, at 10 s, starts the twenty seconds again: there is no alert at 29.9 s
    // and there is one at 30.1 s.
    wait(19.9f);
    EXPECT_FALSE(alert());

    wait(0.2f);
    EXPECT_FALSE(overlay());
    EXPECT_TRUE(showing("Ads Not Available, Please Try After Sometime!"));
    // The missing icon tells this alert from the one about the connection.
    EXPECT_FALSE(showing("AlertInternetIcon.png"));
}

TEST_F(Ads, MainToolsAreNeverLocked) {
    // No key is set beforehand, so the name alone decides.
    EXPECT_TRUE(demoClass::isItemUnlock("Pizza_Tool_Main_3"));
    EXPECT_FALSE(demoClass::isItemUnlock("Tool_Sub_Slushy_1_2"));
}

TEST_F(Ads, TheSquareBannerComesFromTheHostOrFromTheHouse) {
    // With both banners in the same state, the bottom banner is hidden first and the square one
    // comes from the host if loaded, or from the house if failed. If only the square one failed,
    // the bottom banner stays: nothing else appears when there are house ads, and without them the
    // host is asked for the square one all the same.
    const struct {
        int banner;
        int square;
        bool hasLocalAds;
        Calls hostCalls;
        bool showsLocal;
    } cases[] = {
        {kAdLoaded, kAdLoaded, true, {"hideBannerAdds", "showNativeAdds"}, false},
        {kAdFailed, kAdFailed, true, {"hideBannerAdds"}, true},
        {kAdLoaded, kAdFailed, true, {}, false},
        {kAdLoaded, kAdFailed, false, {"showNativeAdds"}, false},
    };
    keys::isBannerShowFromConfig.set(true);
    keys::isSQBannerShowFromConfig.set(true);
    keys::IsLocalAdsCreated.set(true);

    for (const auto& each : cases) {
        // The pointer difference is the row's index, which names the failing row.
        SCOPED_TRACE(&each - cases);
        bool showsLocal = false;
        links().hasLocalAds = [&] { return each.hasLocalAds; };
        links().showLocalSQBanner = [&] { showsLocal = true; };
        keys::IsBannerLoaded.set(each.banner);
        keys::IsSQBannerLoaded.set(each.square);

        demoClass::showSQBannerAd(scene);
        EXPECT_EQ(host.takeCalls(), each.hostCalls);
        EXPECT_EQ(showsLocal, each.showsLocal);
        // The key is set in each case, even where neither the host nor the house shows anything.
        EXPECT_TRUE(keys::IsSQBannerShown.get());
    }

    demoClass::hideSQBannerAd();
    EXPECT_THAT(host.takeCalls(), ElementsAre("hideNativeAdds"));
    // With this key set, the bottom banner is brought back before the square one goes.
    keys::isGamePlayFirstTime.set(true);
    demoClass::hideSQBannerAd();
    EXPECT_THAT(host.takeCalls(), ElementsAre("showBannerAdds", "hideNativeAdds"));
}

TEST_F(Ads, TheSceneIsSqueezedOnlyOnceThereIsABanner) {
    demoClass::ScaleMyView_Global();
    EXPECT_EQ(scene->scaleY(), 1);
    // The ratio is stored even when there is no banner and the scene keeps its size.
    EXPECT_EQ(keys::Scale_Ratio.get(), 0.89f);

    // A banner that failed to load squeezes the scene too. The bottom edge rises by 1024 * 0.11 =
    // 112.64 points and the width stays at 768.
    keys::IsBannerLoaded.set(kAdFailed);
    keys::Ad_Gravity_Bottom.set(true);
    demoClass::ScaleMyView_Global();
    EXPECT_NEAR(scene->worldBox().bottom(), 1024 * 0.11f, 0.01f);
    EXPECT_EQ(scene->worldBox().width, 768);
}

TEST_F(Ads, WhatIsSwitchedOffNeverReachesTheHost) {
    keys::NotificationRemove.set(true);
    keys::IsOpenAdNeedToDisplay.set(true);
    demoClass::SetNotification(1, "Title", "Body");
    demoClass::showMoreAppWeb("https://promotion.example");
    demoClass::showAppOpenAds(true);
    demoClass::loadAppOpenAds();
    demoClass::hideBannerAd();
    // The config keys that turn on the two banners in the square banner test are not set here, so
    // both showing and hiding must stop before the host.
    demoClass::showSQBannerAd(scene);
    demoClass::hideSQBannerAd();
    demoClass::downloadAssetPack({"Pack"});
    EXPECT_FALSE(demoClass::DownloadSingleAssetPack(scene, "Pack", 0));
    // One check covers all the requests above; the recorded call names show which of them got
    // through.
    EXPECT_THAT(host.takeCalls(), IsEmpty());
}

}  // namespace
}  // namespace wembleton
