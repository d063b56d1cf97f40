/*
 * Runs the layer that holds the three in-house ads and decides which of them shows, when the app
 * changes and what a tap does. Twice a second it compares the host's stored flags with the
 * banners, and in each update it checks whether the next app is due. The full-screen ad pauses the
 * parent's tree and swallows touches until it has closed. Other code finds the layer through
 * current(), by the name that init() gives it.
 */
#include "promotion/local_ads.h"

#include <algorithm>

#include "framework/play_clocks.h"
#include "framework/shortcuts.h"
#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "host/host_globals.h"
#include "host/links.h"
#include "promotion/full_screen_ad.h"
#include "promotion/promotion_data.h"
#include "promotion/promotion_globals.h"
#include "promotion/promotion_links.h"
#include "promotion/rotation.h"

namespace wembleton {
namespace {

constexpr int kLayerZ = 999999999;
constexpr float kLayerGlobalZ = 200;
constexpr int kSquareBannerZ = 10000;
constexpr int kFullAdZ = 100000;

constexpr float kBannerCheckSeconds = 0.5f;
constexpr int kSecondsPerApp = 180;
constexpr float kPercentBesideBanner = 90;
/// A finger that has travelled further was not tapping.
constexpr float kLongestTap = 80;

constexpr Vec2 kMirrored{-1, 1};
constexpr Vec2 kUpsideDown{1, -1};

void followAd(std::string_view placement) {
    TapSound();
    openStorePage(getLocalAdsDetail(MAPP_ANDROIDURL), placement);
}

}  // namespace

void AddLocalAdsClass(Node* parent) {
    Scene* scene = director().runningScene();
    // The running scene is searched even when another parent is given, so a scene that has a layer
    // as its direct child gets no second one.
    const bool hasLayer = scene && scene->childByName(kLocalAdsName);
    const bool isSwitchedOn = keys::isLocalAdsShow.get();
    logDebug("AddLocalAdsClass1");
    if (scene) logDebug("AddLocalAdsClass1");
    if (hasLayer) logDebug("AddLocalAdsClass2");
    if (isSwitchedOn) logDebug("AddLocalAdsClass3");

    if (!parent) parent = scene;
    if (hasLayer || !isSwitchedOn || !parent) return;
    setGlobalZOfTree(parent->addChild(make<LocalAds>(), kLayerZ), kLayerGlobalZ);
}

LocalAds* LocalAds::current() {
    const Scene* scene = director().runningScene();
    return scene ? scene->childByName<LocalAds>(kLocalAdsName) : nullptr;
}

void LocalAds::init() {
    setName(kLocalAdsName);
    // An empty node that only runs the delay by which rotateWhenDue() avoids a second turn.
    rotationGuard_ = add<Node>();
    setupMoreAppsMap();
    listenForInput();

    banner_ = add<AdForm>(bannerLayout());
    square_ = addChild(make<AdForm>(squareBannerLayout()), kSquareBannerZ);
    full_ = addChild(make<FullScreenAdForm>(), kFullAdZ);
    fitToScene();

    const auto checkOnHost = [this] {
        DisplayLocalBanner();
        followTappedShortcut();
    };
    // The first check is made now and not half a second later.
    checkOnHost();
    scheduleEvery("DisplayLocalBanner", kBannerCheckSeconds, checkOnHost);

    for (const auto& [category, apps] : MoreAppDetailsNew) {
        for (const auto& [number, app] : apps) fetchIconOf(app);
    }
    setUpdating(true);
    keys::IsLocalAdsCreated.set(true);
}

void LocalAds::listenForInput() {
    KeyListener* keyListener = listenForKeys([this](int code) {
        if (code == kBackKey) onBackKey();
    });
    // For the first second the back key does nothing here.
    keyListener->enabled = false;
    scheduleOnce("EnabledKeyBack", 1, [keyListener] { keyListener->enabled = true; });

    const auto began = [this](const Touch& touch) {
        onTouchesBegan(touch.position);
        return true;
    };
    touchListener_ = listenForTouch(
        {.began = began, .ended = [this](const Touch& touch) { onTouchesEnded(touch.position); }});
    // Touches go on to the game beneath, except while the full-screen ad is up.
    touchListener_->swallows = false;
    input().setEnabled(true);
}

void LocalAds::onDiscard() {
    // The scene that a pop uncovers still has its own layer.
    if (keys::IsPopSceneDone.get()) {
        // The flag is used up here, so the next layer that goes without a pop does clear
        // IsLocalAdsCreated.
        keys::IsPopSceneDone.set(false);
    } else {
        keys::IsLocalAdsCreated.set(false);
    }
}

// The banners

void LocalAds::fitToScene() {
    // A ratio of 0.9 gives a gap of 0.1, which makes a banner of 100 cover 110. A ratio of 1 or
    // more gives no stretch.
    stretchGap_ = std::max(0.0f, 1 - keys::Scale_Ratio.get());
    banner_->stretch(stretchGap_);
    square_->stretch(stretchGap_);
    full_->stretch(stretchGap_);
}

void LocalAds::ScaleView_SetUPAdsSize() {
    // The exchange returns the old value, so only the first call fits the ads again.
    if (!std::exchange(isAdSizeApplied_, true)) fitToScene();
}

void LocalAds::DisplayLocalBanner() {
    const int hostBanner = keys::IsBannerLoaded.get();
    // At zero or below the ads stay as they are.
    if (hostBanner <= 0) return;

    // A loaded host ad replaces both in-house banners. Failing that, a square banner on show keeps
    // the long one away.
    if (hostBanner == kAdLoaded) {
        HideLocalBannerAds();
        hideLocalSQBannerAd();
    } else if (keys::IsSQBannerShown.get()) {
        HideLocalBannerAds();
    } else {
        ShowLocalBannerAds();
    }
}

void LocalAds::ShowLocalBannerAds() {
    // The check comes round every half second, and without this the scene would be scaled again
    // each time.
    if (banner_->isVisible()) return;
    ScalePixels = kPercentBesideBanner;
    demoClass::ScaleMyView_Global();
    // The fit reads Scale_Ratio, so it comes after the scaling.
    ScaleView_SetUPAdsSize();
    banner_->show();
}

void LocalAds::HideLocalBannerAds() {
    banner_->hide();
}

void LocalAds::showLocalSQBannerAd() {
    square_->show();
}

void LocalAds::hideLocalSQBannerAd() {
    square_->hide();
}

bool LocalAds::isLocalBannerAdVisible() const {
    return banner_->isVisible();
}

bool LocalAds::isLocalSQBannerAdVisible() const {
    return square_->isVisible();
}

// The full-screen ad

void LocalAds::showLocalFullAd() {
    pauseRecursive(parent(), true);
    // This layer belongs to the tree that was just paused, and it still has to run the ad.
    resume();
    touchListener_->swallows = true;
    // With a host ad loaded the ad goes back to its plain height. The value replaces the earlier
    // stretch.
    full_->stretch(keys::IsBannerLoaded.get() == kAdLoaded ? 0 : stretchGap_);
    full_->open();
}

void LocalAds::closeFullAd() {
    // Until the callback runs, the game stays paused and touches are still swallowed, though the
    // ad is already hidden.
    full_->close([this] {
        touchListener_->swallows = false;
        pauseRecursive(parent(), false);
    });
}

bool LocalAds::isLocalFullAdVisible() const {
    return full_->isVisible();
}

// Taking turns

void LocalAds::update(float /*seconds*/) {
    // The turn comes first, so if it raises the flag, the ads change in this same update.
    rotateWhenDue();
    if (keys::IsLocalAdRefreshed.get()) refreshAds();
}

void LocalAds::rotateWhenDue() {
    // Cut to whole seconds, the time stays on 180 or 360 for many updates in a row. The guard is
    // busy for one second after a turn, so those updates do not each bring another app. Zero is a
    // multiple too.
    const auto secondsPlayed = static_cast<long long>(getGamePlaytime());
    if (secondsPlayed % kSecondsPerApp != 0 || rotationGuard_->isBusy()) return;
    ChangeCurrentLocalAds(false);
    rotationGuard_->run(delay(1));
}

void LocalAds::refreshAds() {
    keys::IsLocalAdRefreshed.set(false);
    banner_->flipToCurrentApp(kMirrored);
    // On a wide screen the square ad turns over top to bottom, and otherwise both banners turn
    // side to side.
    square_->flipToCurrentApp(isTallScreen() ? kMirrored : kUpsideDown);
    full_->refresh();
}

// Input

void LocalAds::onTouchesBegan(Vec2 world) {
    isTouchOnAd_ = full_->takes(world) || square_->takes(world) || banner_->takes(world);
    if (isTouchOnAd_) touchDownPoint_ = toLocal(world);
}

void LocalAds::onTouchesEnded(Vec2 world) {
    // The distance is a straight line in the layer's own coordinates: a move of 50 by 50 is 70.7
    // and still a tap, while 60 by 60 is 84.9 and is dropped.
    if (distance(toLocal(world), touchDownPoint_) > kLongestTap) return;
    // Visibility is asked here and not takes(), so a tap during the ad's locked seconds ends here
    // and does not reach a banner behind it.
    if (full_->isVisible()) {
        tapFullAd(world);
    } else if (banner_->takes(world)) {
        followAd("localbanner");
    } else if (square_->takes(world)) {
        followAd("localsqbanner");
    }
}

void LocalAds::tapFullAd(Vec2 world) {
    if (!full_->takes(world)) return;
    TapSound();
    // The close button lies on the ad, so it has to be tested before the rest of the ad opens the
    // store.
    if (full_->isOnCloseButton(world)) {
        closeFullAd();
    } else {
        openStorePage(full_->storeLink());
    }
}

void LocalAds::onBackKey() {
    // The back key obeys the same lock as taps, so it cannot close the ad in its first three
    // seconds.
    if (full_->isVisible() && !full_->isBusy()) closeFullAd();
}

}  // namespace wembleton
