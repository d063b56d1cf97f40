/*
 * Waits in update() until the host's flag is set and the picture file exists, then shows the
 * button and stops checking. From then on a tap that lands on it is passed to the host.
 */
#include "promotion/more_apps_button.h"

#include "engine/storage/files.h"
#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "host/host_globals.h"

namespace wembleton {
namespace {

constexpr int kButtonZ = 20;

}  // namespace

void MoreAppBTNCommon::init() {
    demoClass::VeyraPromotion_ShowHomeScreenPopup(false);
    demoClass::VeyraPromotion_HideMoreButton();

    button_ = createSprite(this, "", kParked, kButtonZ);
    button_->hide();

    listener_ = listenForTouch({
        .began = [this](const Touch& touch) { return onTouchesBegan(touch); },
        .ended = [this](const Touch& touch) { onTouchesEnded(touch); },
    });
    // The layer hears the touch without keeping it, so whatever lies beneath can react to the same
    // finger.
    listener_->swallows = false;
    touchLock_ = InputLock(this, listener_);

    logDebug("More download c++ called");
    setUpdating(true);
}

void MoreAppBTNCommon::update(float /*seconds*/) {
    // Both conditions are tested on each update, since the flag and the file may come in either
    // order.
    if (!isMoreAppShowFromService || !files().exists(MoreAppPath)) return;
    button_->setPicture(MoreAppPath);
    button_->show();
    // Nothing here turns updates on again, so a picture that replaces the file later is not
    // loaded.
    setUpdating(false);
}

bool MoreAppBTNCommon::onTouchesBegan(const Touch& touch) {
    if (isTapped(this, button_, toLocal(touch.position))) {
        logDebug("imgMoreAppBTN Touch");
        demoClass::MoreAppBTNOnClickListener(false);
    }
    return true;
}

void MoreAppBTNCommon::onTouchesEnded(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    logDebug("%f,%f", point.x, point.y);
}

}  // namespace wembleton
