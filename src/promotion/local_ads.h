#pragma once

#include "framework/prelude.h"

namespace wembleton {

class AdForm;
class FullScreenAdForm;

/// The layer of in-house ads on top of a scene. They stand in for the host's banners when those fail
/// to load, and all show the same one of the publisher's other apps.
class LocalAds : public Layer {
public:
    /// The running scene's; null if it has none.
    static LocalAds* current();

    /// Squeezes the scene to make room for the banner.
    void ShowLocalBannerAds();
    void HideLocalBannerAds();
    void showLocalSQBannerAd();
    void hideLocalSQBannerAd();
    /// Pauses the scene until the ad is closed.
    void showLocalFullAd();

    bool isLocalBannerAdVisible() const;
    bool isLocalSQBannerAdVisible() const;
    bool isLocalFullAdVisible() const;

    /// Whether the latest touch began on an ad. The layer hears touches first and lets them through,
    /// so a popup beneath asks this before it acts.
    bool isTouchOnAd() const { return isTouchOnAd_; }

protected:
    void init() override;
    void update(float seconds) override;
    void onDiscard() override;

private:
    void listenForInput();
    void fitToScene();
    void ScaleView_SetUPAdsSize();
    void DisplayLocalBanner();
    void rotateWhenDue();
    void refreshAds();

    void onTouchesBegan(Vec2 world);
    void onTouchesEnded(Vec2 world);
    void onBackKey();
    void tapFullAd(Vec2 world);
    void closeFullAd();

    TouchListener* touchListener_ = nullptr;
    /// Busy for the rest of the second in which the promoted app changed.
    Node* rotationGuard_ = nullptr;
    AdForm* banner_ = nullptr;
    AdForm* square_ = nullptr;
    FullScreenAdForm* full_ = nullptr;

    /// The share of its height that the scene has given up.
    float stretchGap_ = 0;
    bool isAdSizeApplied_ = false;
    bool isTouchOnAd_ = false;
    /// Where the last touch on an ad began.
    Vec2 touchDownPoint_;
};

/// Adds the layer to `parent`, by default the running scene, unless that scene has one or the host has
/// switched in-house ads off.
void AddLocalAdsClass(Node* parent = nullptr);

}  // namespace wembleton
