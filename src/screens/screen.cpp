/*
 * Connects the touch and key listeners to a screen's virtual handlers, and keeps two ad helpers
 * for screens to call. `Screen::init` creates the listeners, so the methods that switch touch or
 * the back key on and off need it to have run.
 */
#include "screens/screen.h"

#include "host/demo_class.h"

namespace wembleton {

void Screen::init() {
    setPosition(canvasOrigin());

    const auto forwardTo = [this](void (Screen::*handler)(Vec2)) {
        return [this, handler](const Touch& touch) {
            // Stored before the handler is called, so that `isTouched` already answers for this
            // touch inside it.
            touchPoint = toLocal(touch.position);
            (this->*handler)(touchPoint);
            return true;
        };
    };
    touchListener_ = listenForTouch({forwardTo(&Screen::onTouchesBegan), forwardTo(&Screen::onTouchesMoved),
                                     forwardTo(&Screen::onTouchesEnded)});
    touchListener_->swallows = false;
    touchLock_ = InputLock(this, touchListener_);

    keyListener_ = listenForKeys([this](int code) {
        if (code == kBackKey) onBackKey();
    });
    DisableKeyBack();
}

void Screen::enableKeyBackAfter(float seconds) {
    scheduleOnce("EnableKeyBack", seconds, [this] { EnableKeyBack(); });
}

void rearmAds(Node* arrival) {
    keys::WatchAdDone.set(false);
    arrival->after(1, [] { keys::IsOpenAdNeedToDisplay.set(true); });
}

void preloadSquareBannerOnce() {
    if (keys::IsMSFirstTime.get()) return;
    demoClass::loadSQBannerAdsWhenNeeded();
    keys::IsMSFirstTime.set(true);
}

}  // namespace wembleton
