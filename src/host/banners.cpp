// The banners of `demoClass`. Where the host has none loaded, the in-house ones stand in.

#include "engine/scene/director.h"
#include "host/demo_class.h"
#include "host/host_globals.h"
#include "host/host_methods.h"
#include "host/links.h"
#include "host/placement.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

using namespace engine;

constexpr float kScaleBesideBanner = 0.89f;

bool hasLocalAds() {
    return keys::IsLocalAdsCreated.get() && links().hasLocalAds();
}

}  // namespace

void demoClass::showBannerAd() {
    if (keys::isBannerShowFromConfig.get()) callHost(methods::kShowBanner);
}

void demoClass::hideBannerAd() {
    if (!keys::isBannerShowFromConfig.get()) return;
    // An in-house banner can be up only where the host has none loaded, while the host is told to
    // hide in either case.
    if (keys::IsBannerLoaded.get() != kAdLoaded) links().hideLocalBanner();
    callHost(methods::kHideBanner);
}

void demoClass::loadBannerAdsWhenNeeded(bool load) {
    if (keys::isBannerShowFromConfig.get()) callHost(methods::kLoadBanner, {load});
}

void demoClass::showSQBannerAd(const Node* node, const std::string& placement) {
    if (!keys::isSQBannerShowFromConfig.get()) return;
    keys::IsSQBannerShown.set(true);

    const bool hostHasBanner = keys::IsBannerLoaded.get() == kAdLoaded;
    const bool hostHasSquare = keys::IsSQBannerLoaded.get() == kAdLoaded;
    // The edge banner stays only if the host has that one loaded but no square one. In that case,
    // with in-house ads at hand, no square banner is asked for and the edge banner remains alone.
    // Without in-house ads the host is asked for a square one even if it has not reported any as
    // loaded.
    if (!hostHasBanner || hostHasSquare) hideBannerAd();

    if (hostHasSquare || !hasLocalAds()) {
        // Stored before the call, so that the name is in place when the host is asked to show the
        // banner.
        keys::SQBannerPlacement.set(placementName(node, placement));
        callHost(methods::kShowSquareBanner);
    } else if (!hostHasBanner) {
        links().showLocalSQBanner();
    }
}

void demoClass::hideSQBannerAd() {
    if (!keys::isSQBannerShowFromConfig.get()) return;
    // Nothing records which kind was shown, so the in-house banner and the host's are both told to
    // hide.
    if (hasLocalAds()) links().hideLocalSQBanner();
    keys::IsSQBannerShown.set(false);
    // The pickers of the first run stay free of the edge banner.
    if (keys::isGamePlayFirstTime.get()) showBannerAd();
    callHost(methods::kHideSquareBanner);
}

void demoClass::loadSQBannerAdsWhenNeeded() {
    if (keys::isSQBannerShowFromConfig.get() && keys::startadflow.get()) callHost(methods::kLoadSquareBanner);
}

void demoClass::ScaleMyView_Global() {
    Scene* scene = director().runningScene();
    if (!scene) return;

    // Scaling keeps the anchored edge in place, so the 0.11 of the height that is freed lies at
    // the opposite edge.
    scene->setAnchor({0.5f, keys::Ad_Gravity_Bottom.get() ? 1 : 0});
    // Any state but 0 counts here, not just `kAdLoaded`.
    const bool isBannerReported = keys::IsBannerLoaded.get() != 0;
    if (ScalePixels / 100 != scene->scaleY() || isBannerReported) scene->setScaleY(kScaleBesideBanner);
    keys::Scale_Ratio.set(kScaleBesideBanner);
}

void demoClass::Small_Ad_Succesfully_Loaded(bool loaded) {
    keys::isSmallAdLoaded.set(loaded);
}

bool demoClass::Is_Small_Ad_Loaded() {
    // A host that lacks the method answers 0, which reads as not loaded.
    return askHost<int>(methods::kIsBoxLoaded) > 0;
}

}  // namespace wembleton
