/*
 * Works out where the pieces of the banner, the square banner and the full-screen ad go, from
 * IPAD_WIDTH1 and IPAD_HEIGHT1. Each layout function picks its shares of the screen by
 * isTallScreen() and returns plain figures on the ad's own background. The place in the scene is
 * left to a centerFor function, which is called whenever the ad is stretched and is given the
 * stretched size.
 */
#include "promotion/ad_layouts.h"

#include <algorithm>

#include "framework/globals.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

constexpr const char* kLowButton = "LocalAds_DownloadBTN.png";
constexpr const char* kHighButton = "LocalAds_DownloadBTN2.png";
constexpr float kWidestBannerButton = 420;
constexpr float kBleed = 30;

constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kMiddleLeft{0, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopMiddle{0.5f, 1};

Vec2 bannerCenter(Size stretched) {
    // The bottom edge stays on the scene's top edge however far the ad is stretched.
    return {IPAD_WIDTH1 / 2, IPAD_HEIGHT1 + stretched.height / 2};
}

Vec2 squareBannerCenter(Size stretched) {
    if (!isTallScreen()) return {stretched.width / 2, IPAD_HEIGHT1 / 2};
    // This puts the ad's top edge at height / ratio. With a height of 1000 and a ratio of 0.9 that
    // is 1111, so an ad stretched to 440 has its centre at 891. The ratio is read on each call, so
    // a later stretch() follows a changed scale.
    return {IPAD_WIDTH1 / 2, IPAD_HEIGHT1 / keys::Scale_Ratio.get() - stretched.height / 2};
}

Vec2 fullScreenCenter(Size stretched) {
    return stretched.center() + Vec2{0, 2};
}

}  // namespace

bool isTallScreen() {
    return IPAD_HEIGHT1 > IPAD_WIDTH1;
}

AdLayout bannerLayout() {
    constexpr float kIconX = 40;
    constexpr float kGap = 10;
    const bool isTall = isTallScreen();
    const float w = IPAD_WIDTH1;
    const float h = isTall ? IPAD_HEIGHT1 * 0.1f : 100;
    const float icon = h * 0.87f;
    const Size button{std::min(w * (isTall ? 0.3f : 0.35f), kWidestBannerButton), h * 0.7f};
    // The name starts where the icon ends, plus a gap. On a 768 x 2000 screen the ad is 200 high
    // and the icon 174, so the name starts at 224. The button takes 230.4, which leaves 293.6 for
    // the name, less than 0.45 * 768 = 345.6.
    const float nameX = kIconX + icon + kGap;
    // On a very tall screen the icon is so large that the name would run into the button.
    const Size name{std::min(w * 0.45f, w - kGap - button.width - kGap - nameX), h * 0.62f};
    return {
        .size = {w, h},
        .centerFor = bannerCenter,
        .badge = {25, {5, 10}, kBottomLeft},
        .icon = {icon, {kIconX, h / 2}, kMiddleLeft},
        .button = {.picture = isTall ? kHighButton : kLowButton,
                   .size = button,
                   .center = {w - kGap - button.width / 2, h / 2},
                   .arrowShare = isTall ? 0.5f : 0.58f,
                   .arrowInset = 30},
        .name = {name, name.height * 0.8f, {nameX + name.width / 2, h / 2}, HAlign::Left},
        .bleed = kBleed,
    };
}

AdLayout squareBannerLayout() {
    constexpr float kMargin = 30;
    const float w = IPAD_WIDTH1 * (isTallScreen() ? 1 : 0.4f);
    const float h = IPAD_HEIGHT1 * (isTallScreen() ? 0.4f : 0.67f);
    const Size button{std::min(w * 0.83f, kWidestBannerButton), 70};
    // With h = 400 the icon reaches down to 206, the name spans 116 to 180 and the button 30 to
    // 100. A change to one share has to keep these three apart.
    const Size name{w * 0.91f, h * 0.16f};
    return {
        .size = {w, h},
        .centerFor = squareBannerCenter,
        .badge = {35, {5, h - 5}, kTopLeft},
        .icon = {h * 0.41f, {w / 2, h - kMargin}, kTopMiddle},
        .button = {kLowButton, button, {w / 2, kMargin + button.height / 2}},
        .name = {name, name.height * 0.8f, {w / 2, h * 0.37f}},
    };
}

AdLayout fullScreenLayout() {
    constexpr float kLargestPiece = 600;
    constexpr float kWidestName = 650;
    const float w = IPAD_WIDTH1;
    const float h = IPAD_HEIGHT1 + 5;
    AdLayout layout{.size = {w, h}, .centerFor = fullScreenCenter, .badge = {50, {10, h - 5}, kTopLeft}};

    Size name;
    if (isTallScreen()) {
        constexpr Size kButton{550, 115};
        layout.icon = {std::min(w * 0.52f, kLargestPiece), {w / 2, IPAD_HEIGHT1 * 0.68f}};
        layout.button = {kHighButton, kButton, {w / 2, 130 + kButton.height / 2}};
        name = {kWidestName, h * 0.13f};
    } else {
        const Size button{std::min(w * 0.46f, kLargestPiece), 75};
        // The icon ends at 0.06w + 0.41w = 0.47w at the latest, and the button starts at 0.95w -
        // 0.46w = 0.49w at the earliest, so they cannot meet.
        layout.icon = {std::min(w * 0.41f, kLargestPiece), {w * 0.06f, h / 2}, kMiddleLeft};
        layout.button = {kLowButton, button, {w * 0.95f - button.width / 2, 240 + button.height / 2}};
        name = {std::min(w * 0.47f, kWidestName), h * 0.18f};
    }
    // Measured from centre to centre, this leaves half the name's height free above the button.
    // With a button 115 high and a name 130 high the centres are 187.5 apart and the gap is 65.
    const Vec2 aboveButton{0, layout.button.size.height / 2 + name.height};
    layout.name = {name, name.height * 0.7f, layout.button.center + aboveButton};
    layout.bleed = kBleed;
    return layout;
}

}  // namespace wembleton
