// The ads of `demoClass` that cover the screen: between screens, for a reward, and on opening the app.

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "host/demo_class.h"
#include "host/host_methods.h"
#include "host/links.h"
#include "host/placement.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

using namespace engine;

constexpr const char* kPraisePlacement = "GreatJob";

/// An overlay that runs an action with this tag is still waiting for its ad.
constexpr int kWaitActionTag = 879;

// Seconds

constexpr float kAnnouncedAdWait = 2;
// Outlasts the announced wait and the overlay's extra time, 2 + 0.5 seconds, by 2 seconds, so that
// no app-open ad comes on top of the announced one.
constexpr float kAnnouncedAdHold = 4.5f;
constexpr float kAppOpenWait = 0.5f;
constexpr float kAppOpenReloadWait = 7;
constexpr float kAppOpenHold = 1;
constexpr float kOverlayLingers = 0.5f;
constexpr float kVideoPollPeriod = 0.5f;
// 40 polls, 0.5 seconds apart, give the video 20 seconds to load before the player is told that
// there is none.
constexpr int kVideoPolls = 40;

void showHostInterstitial() {
    callHost(keys::IsOnlyISAds.get() ? methods::kShowIsInterstitialAd : methods::kShowInterstitialAd);
}

void showHostVideo() {
    callHost(keys::IsOnlyISAds.get() ? methods::kShowIsVideoAd : methods::kShowVideoAd);
}

void showHostAppOpenAd() {
    // The hold also makes a second request within that second fail the test in `mayShowAppOpenAd`.
    demoClass::SetAppOpenAdsNeedToDisplay(kAppOpenHold);
    callHost(methods::kShowAppOpenAds);
}

// Keeps two ads from waiting at once. An overlay without the tagged action is not waiting for an
// ad and does not stand in the way.
bool canPlaceOverlay() {
    const Scene* scene = director().runningScene();
    if (!scene) return false;
    const Node* overlay = scene->childByTag(kWaitOverlayTag);
    return !overlay || !overlay->hasActionTagged(kWaitActionTag);
}

/// The overlay stays a little longer, to cover the time that the host needs to bring the ad up.
void showAdAfter(Node* overlay, float seconds, const Callback& showAd) {
    const auto askForPatience = [overlay] { links().setWaitOverlayText(overlay, "Please Wait..."); };
    // With a wait of 2 seconds the ad is asked for at 2, the text changes right after, and the
    // overlay goes at 2.5.
    overlay->runTagged(kWaitActionTag, delay(seconds), showAd, askForPatience, delay(kOverlayLingers),
                       removeSelf());
}

// The video is asked of the host at once, while the overlay polls the stored state that tells when
// one is loaded.
void waitForVideo() {
    if (!director().runningScene()) return;
    demoClass::SetAppOpenAdsNeedToDisplay(demoClass::kUsualHold);

    if (Node* overlay = links().placeWaitOverlay()) {
        const auto poll = [overlay] {
            if (keys::isRVideoLoaded.get() != kAdLoaded) return;
            // The overlay goes first, so that it does not lie over the video. The item is read
            // from the store only now, so the latest one asked for is meant. No mode is passed on,
            // so a balloon's video is not announced after this wait as well.
            overlay->removeFromParent();
            demoClass::showVideoAd(keys::TempItem.get());
        };
        const auto giveUp = [] {
            links().alertOnScene("Ads Not Available, Please Try After Sometime!", AlertKind::Plain,
                                 kWaitOverlayGlobalZ);
        };
        overlay->runTagged(kWaitActionTag, repeat(kVideoPolls, delay(kVideoPollPeriod), poll), giveUp,
                           removeSelf());
    }
    showHostVideo();
}

void announceBalloonVideo(const std::string& item) {
    if (!canPlaceOverlay()) return;
    demoClass::SetAppOpenAdsNeedToDisplay(kAnnouncedAdHold);
    callHost(methods::kSendRewardClick, {item});

    Node* overlay = links().placeWaitOverlay();
    if (!overlay) return;
    showAdAfter(overlay, kAnnouncedAdWait, [overlay] {
        showHostVideo();
        links().makeRoomForSquareBanner(overlay);
    });
}

// The first flag is the passing hold set by `SetAppOpenAdsNeedToDisplay`; the second is a separate
// switch, and both must be on.
bool mayShowAppOpenAd() {
    return keys::IsOpenAdNeedToDisplay.get() && keys::isAppOpenAdDisplay.get();
}

}  // namespace

void demoClass::ShowFullScreenAd(const Node* node, const std::string& placement) {
    if (!CheckInternetConnection()) return;

    // The ad after a praise popup interrupts a level, so the child is warned first.
    const std::string name = placementName(node, placement);
    // Only a praise ad that is already loaded gets the overlay; otherwise the host is asked
    // without a wait.
    const bool isAnnounced = name == kPraisePlacement && keys::IsFullAdLoaded.get() == kAdLoaded;
    // Another ad is still waiting, so this one is dropped before the hold or the placement is
    // touched.
    if (isAnnounced && !canPlaceOverlay()) return;

    SetAppOpenAdsNeedToDisplay(isAnnounced ? kAnnouncedAdHold : kUsualHold);
    keys::IntertialPlacement.set(name);
    // If no overlay can be placed, the ad is still shown, just without the warning.
    Node* overlay = isAnnounced ? links().placeWaitOverlay() : nullptr;
    if (overlay) {
        showAdAfter(overlay, kAnnouncedAdWait, showHostInterstitial);
    } else {
        showHostInterstitial();
    }
}

void demoClass::showVideoAd(const std::string& item, const std::string& mode) {
    if (!CheckInternetConnection()) {
        return links().alertOnScene(kCheckConnectionMessage, AlertKind::NoInternet, kAlertGlobalZ);
    }

    // Must come before the branches, because the poll in `waitForVideo` reads the item back later.
    keys::TempItem.set(item);
    if (keys::isRVideoLoaded.get() != kAdLoaded) {
        waitForVideo();
    } else if (mode == kBalloonMode) {
        announceBalloonVideo(item);
    } else {
        callHost(methods::kSendRewardClick, {item});
        showHostVideo();
    }
}

bool demoClass::isItemUnlock(const std::string& key) {
    // A key with "Tool_Main_" anywhere in it, such as "Tool_Main_3", counts as unlocked without a
    // look at the store. Other keys need their stored bool, which a video's reward sets.
    return key.find("Tool_Main_") != std::string::npos || Key<bool>(key).get();
}

bool demoClass::isRewardVideoAvail() {
    return askHost<bool>(methods::kIsRewardVideoAvailable);
}

void demoClass::SetAppOpenAdsNeedToDisplay(float seconds) {
    keys::IsOpenAdNeedToDisplay.set(false);
    Scene* scene = director().runningScene();
    if (scene) scene->after(seconds, [] { keys::IsOpenAdNeedToDisplay.set(true); });
}

void demoClass::showAppOpenAds(bool direct) {
    // The stored flags are tested first, so the connection is checked only when an ad is otherwise
    // allowed.
    if (!mayShowAppOpenAd() || !keys::isAppOpenFromConfig.get() || !CheckInternetConnection()) return;
    if (direct) {
        showHostAppOpenAd();
    } else if (keys::IsAppOpenLoaded.get() == kAdLoaded && canPlaceOverlay()) {
        Node* overlay = links().placeWaitOverlay();
        if (!overlay) return;
        // The host writes the state from its own thread, and may have begun to load another ad.
        const bool isStillLoaded = keys::IsAppOpenLoaded.get() == kAdLoaded;
        // Usually the ad follows after 0.5 seconds. If the state has changed since the test above,
        // the wait is 7 seconds, to give the host time to load again.
        showAdAfter(overlay, isStillLoaded ? kAppOpenWait : kAppOpenReloadWait, showHostAppOpenAd);
    }
}

void demoClass::loadAppOpenAds() {
    // A hold therefore keeps ads from being loaded as well as from being shown.
    if (mayShowAppOpenAd()) callHost(methods::kLoadAppOpenAds);
}

}  // namespace wembleton
