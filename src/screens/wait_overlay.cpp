/*
 * Covers a parent with two dimmers, a turning wheel and a line of text, and claims touches through
 * its listener. `showOn` adds it to a given node, while `placeOnRunningScene` also replaces the
 * scene's previous overlay, aligns it with the canvas and raises its tree.
 */
#include "screens/wait_overlay.h"

#include "framework/toolkit.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

constexpr int kOverlayZ = 1000;
constexpr float kContentGlobalZ = 1000;
/// Two dimmers, for a darker screen than a popup's.
constexpr int kDimmerOpacities[] = {225, 255};
constexpr int kWheelFrames = 13;
constexpr float kWheelFrameSeconds = 0.1f;
constexpr float kSquareBannerRoom = 200;

}  // namespace

AppOpen_Loading* AppOpen_Loading::showOn(Node* parent) {
    AppOpen_Loading* overlay = parent->addChild(make<AppOpen_Loading>(), kOverlayZ, kTag);
    overlay->setLbldescText("Ad is Loading...");
    return overlay;
}

AppOpen_Loading* AppOpen_Loading::placeOnRunningScene() {
    Scene* scene = director().runningScene();
    if (!scene) return nullptr;
    scene->removeChildByTag(kTag);

    AppOpen_Loading* overlay = showOn(scene);
    overlay->setPosition(canvasOrigin());
    // Comes after `setPosition`, which would otherwise overwrite the lowered y.
    if (keys::IsSQBannerShown.get()) overlay->makeRoomForSquareBanner();
    setGlobalZOfTree(overlay, kWaitOverlayGlobalZ);
    return overlay;
}

void AppOpen_Loading::makeRoomForSquareBanner() {
    // Sets y outright, so a second call lowers it no further. A `HeightAdjust` of 60 gives -140.
    setY(HeightAdjust - kSquareBannerRoom);
}

void AppOpen_Loading::init() {
    // Answering true claims the touch, which keeps it from what lies beneath.
    listener_ = listenForTouch({.began = [](const Touch&) { return true; }});
    for (const int opacity : kDimmerOpacities) {
        createSprite(this, "Complete_PopupBg.png", kCanvasCenter)->setOpacity(opacity);
    }

    const std::vector<std::string> frames = numberedRange("FB_LB_RoundLoad%d.png", 0, kWheelFrames - 1);
    Sprite* wheel = createSprite(this, frames.front(), kCanvasCenter);
    wheel->run(frameLoop(kWheelFrameSeconds, frames));

    // Measured from the wheel's centre: a wheel 100 high puts the text 130 above it.
    const Vec2 aboveWheel = kCanvasCenter + Vec2{0, wheel->height() * 0.8f + 50};
    description_ = createLabelTTF(this, "Wait until ad is being shown", 65, {500, 63}, aboveWheel, kWhite);
    description_->hide();

    // Runs last to reach every child made above.
    for (Node* child : sortedChildren()) child->setGlobalZ(kContentGlobalZ);
}

void AppOpen_Loading::setLbldescText(const std::string& text) {
    description_->setText(MultiLanguage(text));
    description_->show();
}

}  // namespace wembleton
