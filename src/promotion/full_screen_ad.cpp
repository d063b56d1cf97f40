/*
 * Adds a close button, an entrance and a store link of its own to the in-house ad. Delays run on
 * the form serve as its lock, since takes() refuses touches while they last. The link is read
 * together with the icon and name, so a tap leads to the app on show even after the turn has
 * passed on.
 */
#include "promotion/full_screen_ad.h"

#include "framework/toolkit.h"
#include "promotion/rotation.h"

namespace wembleton {
namespace {

constexpr int kCloseButtonZ = 100;
constexpr float kEntranceSeconds = 2.01f;
constexpr float kLockedSeconds = 3;
constexpr float kBelowScreen = -500;
constexpr float kAboveScreen = 1600;

void slideIn(Node* piece, float fromY, Vec2 home) {
    piece->setPosition({home.x, fromY});
    piece->run(moveTo(kEntranceSeconds, home));
}

}  // namespace

void FullScreenAdForm::init() {
    AdForm::init();
    // The button hangs by its top right corner, and on a tall screen it also keeps below the
    // notch.
    const Vec2 corner{layout_.size.width - 20, layout_.size.height - 10 - (isTallScreen() ? NotchPixel : 0)};
    closeButton_ = createSprite(background_, "LocalAds_Close.png", corner, kCloseButtonZ);
    closeButton_->setAnchor({1, 1});
    storeLink_ = getLocalAdsDetail(MAPP_ANDROIDURL);
}

void FullScreenAdForm::open() {
    show();
    // This empty wait is the lock. The close button appears after 2.01 seconds, about one second
    // before it can be used.
    run(delay(kLockedSeconds));
    closeButton_->hide();
    closeButton_->run(delay(kEntranceSeconds), appear());
    // The pieces are sent to their layout places and not to where they stood, so each opening ends
    // the same way.
    slideIn(icon_, isTallScreen() ? kAboveScreen : kBelowScreen, layout_.icon.position);
    slideIn(button_, kBelowScreen, layout_.button.center);
    slideIn(name_, kBelowScreen, layout_.name.center);
}

void FullScreenAdForm::close(Callback onClosed) {
    hide();
    // The ad is out of sight at once, and onClosed follows 0.2 seconds later.
    run(delay(0.2f), std::move(onClosed), delay(0.3f));
}

void FullScreenAdForm::refresh() {
    // An open ad must not change under the player's finger.
    if (isVisible()) return;
    showCurrentApp();
    storeLink_ = getLocalAdsDetail(MAPP_ANDROIDURL);
}

bool FullScreenAdForm::isOnCloseButton(Vec2 world) const {
    return isTapped(closeButton_, world);
}

}  // namespace wembleton
