/*
 * Describes the host's methods as compile-time constants, which callers hand to `callHost` or
 * `askHost`. Two helpers fill in the owning class; entries of other classes, or with a receiver
 * getter, are written out in full. The signature is the contract for a caller: the part in
 * brackets gives the order and types of the arguments, and what follows gives the answer. So `()Z`
 * goes with `askHost<bool>`, and a method that ends in V has no answer to ask for.
 */
#pragma once

// Every method of the host that the game calls.

#include "host/host.h"

namespace wembleton::methods {

// Without a signature the method takes nothing and answers nothing.
constexpr HostMethod ofApp(const char* name, const char* signature = "()V") {
    return {HostClass::AppActivity, name, signature};
}

constexpr HostMethod ofAds(const char* name, const char* signature = "()V") {
    return {HostClass::VeyraActivity, name, signature};
}

inline constexpr const char* kTakesText = "(Ljava/lang/String;)V";
// The text comes first and the int second, so arguments go as {text, number}.
inline constexpr const char* kTakesTextAndInt = "(Ljava/lang/String;I)V";

// The device
inline constexpr auto kIsInternetConnected = ofApp("isInternetConnected", "()Z");
inline constexpr auto kCheckInstalledAppVersion = ofApp("CheckInstalledAppVersion", "()Z");
inline constexpr auto kGetInstance = ofApp("getInstance");
// The closing F is a float. `askHost<float>` reads it, while `askHost<int>` would find no int in
// the answer and give 0.
inline constexpr HostMethod kGetTotalDuration{HostClass::MediaManager, "getTotalDuration",
                                              "(Ljava/lang/String;)F"};
inline constexpr HostMethod kMultiTouchOn{HostClass::SurfaceView, "multitouchon", "()V"};
inline constexpr HostMethod kMultiTouchOff{HostClass::SurfaceView, "multitouchoff", "()V"};

// Ads
inline constexpr auto kShowInterstitialAd = ofAds("showInterstitialAd");
inline constexpr auto kShowIsInterstitialAd = ofAds("showISInterstitialAd");
inline constexpr auto kShowVideoAd = ofAds("showVideoAd");
inline constexpr auto kShowIsVideoAd = ofAds("showISVideoAd");
inline constexpr auto kIsRewardVideoAvailable = ofAds("isRewardVideoAvailable", "()Z");
inline constexpr auto kLoadAppOpenAds = ofAds("loadAppOpenAdsWhenNeeded");
inline constexpr auto kShowAppOpenAds = ofAds("showAppOpenAds");
inline constexpr auto kShowBanner = ofAds("showBannerAdds");
inline constexpr auto kHideBanner = ofAds("hideBannerAdds");
// Unlike its neighbours it takes one argument, a bool.
inline constexpr auto kLoadBanner = ofAds("loadBannerAdsWhenNeeded", "(Z)V");
inline constexpr auto kShowSquareBanner = ofAds("showNativeAdds");
inline constexpr auto kHideSquareBanner = ofAds("hideNativeAdds");
inline constexpr auto kLoadSquareBanner = ofAds("loadNativeAdsWhenNeeded");
// Not a static method itself: `getAd` of the owner is static and returns the object on which
// `isBoxLoaded` is then called. The answer is an int, not a bool.
inline constexpr HostMethod kIsBoxLoaded{HostClass::AppActivity, "isBoxLoaded", "()I", "getAd"};

// Analytics
inline constexpr auto kSendRewardClick = ofAds("sendGameAnalyticsEventRewardClick", kTakesText);
inline constexpr auto kSendTextEvent =
    ofAds("sendBBEvent", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V");
// Shares its Java name with `kSendTextEvent`; only the last parameter, `[I` against an array of
// strings, tells JNI which overload is meant. The third argument must therefore be a vector of
// ints here.
inline constexpr auto kSendIntEvent = ofAds("sendBBEvent", "(Ljava/lang/String;[Ljava/lang/String;[I)V");
inline constexpr auto kSendProgressionEvent =
    ofAds("sendBBProgressionEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
inline constexpr auto kSendStarEvent = ofApp("sendFirebaseEventStar", kTakesTextAndInt);

// Reminders and shortcuts
inline constexpr auto kSetNotification =
    ofApp("SetNotificationDetails", "(Ljava/lang/String;Ljava/lang/String;I)V");
// Takes the id alone, whereas `kSetNotification` takes two texts and an int.
inline constexpr auto kCancelNotification = ofApp("CancelNotification", "(I)V");
inline constexpr auto kAskForNotificationPermission = ofApp("AskForNotificationPermission");
inline constexpr auto kAddShortcut = ofApp("addDynamicShortcut", kTakesTextAndInt);
inline constexpr auto kRemoveShortcut = ofApp("removeDynamicShortcut", "(I)V");

// Review, update, consent, outside pages and the way out
inline constexpr auto kInAppReview = ofApp("InAppReviewApp");
inline constexpr HostMethod kRateThisApp{HostClass::AndroidJNI, "rateThisApp", "()V"};
inline constexpr auto kSetupAppUpdate = ofApp("SetupAppUpdate");
inline constexpr auto kShowRevokeConsent = ofApp("showRevokeConsentMSG");
inline constexpr auto kOffersRevokeConsent = ofApp("isShowRevokeConsentPrivacy", "()Z");
inline constexpr auto kExitApp = ofApp("ExitApp");
inline constexpr auto kOpenMoreAppUrl = ofAds("openMoreAppUrl", kTakesText);
inline constexpr auto kMoreAppButtonTapped = ofApp("MoreAppBTNOnClickListenerF");
inline constexpr auto kOnMainScreen = ofApp("mainScreenTrue");
inline constexpr auto kOffMainScreen = ofApp("mainScreenFalse");
inline constexpr auto kDownloadFile = ofApp("downloadFilesFromURL1", kTakesTextAndInt);

// Asset packs
inline constexpr auto kDownloadAssetPack = ofApp("downloadAssetPack", "([Ljava/lang/String;)V");
inline constexpr auto kDeleteAssetPack = ofApp("DeleteAssetPack", kTakesText);
inline constexpr auto kIsAssetDownloading = ofApp("isAssetDownloading", "()Z");
// The answer is text, so it is read with `askHost<std::string>`, which gives "" when the host does
// not answer.
inline constexpr auto kGetAssetPackState = ofApp("getAssetPackState", "()Ljava/lang/String;");

}  // namespace wembleton::methods
