/*
 * Shows a short message with an Ok and a close button over a given node, or over the running
 * scene. The panel is built first, then the message goes onto it, then the whole tree is raised to
 * its depth. A press gives up the square banner at once, and the popup goes after a short wait.
 */
#include "screens/alert_popup.h"

#include <algorithm>

#include "framework/hints/master_hint_animation.h"
#include "framework/toolkit.h"
#include "host/demo_class.h"

namespace wembleton {
namespace {

constexpr int kAlertZ = 1000;

void giveUpSquareBanner() {
    // An exit popup beneath still needs it.
    if (!isNativeNotHideOnPopup) demoClass::hideSQBannerAd();
}

}  // namespace

AlertPopup* AlertPopup::showOn(Node* parent, const std::string& message, Kind kind, float globalZ) {
    // init makes the panel that SetTextName writes on, and the depth is set last, when the label
    // and the icon are already in the tree.
    AlertPopup* alert = parent->addChild(make<AlertPopup>(), kAlertZ, kTag);
    alert->SetTextName(message, kind);
    setGlobalZOfTree(alert, globalZ);
    return alert;
}

void AlertPopup::showOnRunningScene(const std::string& message, Kind kind, float globalZ) {
    if (Scene* scene = director().runningScene())
        showOn(scene, message, kind, globalZ)->setPosition(canvasOrigin());
}

void AlertPopup::init() {
    Popup::init();
    showSquareBanner();
    addPanel({702, 489}, 45);
    addHeader("Alert");
    addCloseButton(10)->setGlobalZ(10);
    okButton_ = addButton("RateUsBTN.png", "Ok", {panel_->width() / 2, 90});
}

void AlertPopup::SetTextName(const std::string& message, Kind kind) {
    const Vec2 center = panel_->size().center();
    const Size box{panel_->width() * 0.8f, 160};
    if (kind == Kind::NoInternet) {
        // On a tablet the panel is short, and the icon has to stay clear of the title.
        const float iconY = std::min(center.y + 200, panel_->height() - 115);
        // The lower limit wins on a panel under 630 high: at 489 the icon stands at 374 instead of
        // 444.5.
        createSprite(panel_, "AlertInternetIcon.png", {center.x, iconY});
        createLabelTTF(panel_, message, 40, box, center + Vec2{0, -20}, kPopupTextColor);
    } else {
        createLabelTTF(panel_, message, 60, box, center + Vec2{0, 30}, kPopupTextColor);
    }
}

void AlertPopup::PauseMethod() {
    setHintsVisible(false);
    Popup::PauseMethod();
}

void AlertPopup::onTouchesBegan(Vec2 point) {
    if (isPressed(okButton_, point)) {
        acknowledge(okButton_);
        mainLayer_->run(
            delay(0.3f), [this] { NEW_popupExit(mainLayer_, dimmer_, this); }, delay(0.4f));
    } else if (isPressed(closeButton_, point)) {
        acknowledge(closeButton_);
        mainLayer_->after(0.4f, [this] { close(); });
    }
}

void AlertPopup::onDiscard() {
    giveUpSquareBanner();
}

void AlertPopup::acknowledge(Sprite* button) {
    TapSound();
    TapEffect(button);
    giveUpSquareBanner();
}

void AlertPopup::close() {
    // The hints are found by way of parent(), so they have to come back before the alert is
    // removed.
    setHintsVisible(true);
    removeFromParent();
}

void AlertPopup::setHintsVisible(bool visible) {
    // The hints are looked for among the children of the alert's grandparent. Without a
    // grandparent, or without hints there, nothing happens.
    const Node* view = parent() ? parent()->parent() : nullptr;
    if (Node* hints = view ? view->childByName(MasterHintAnimation::kName) : nullptr)
        hints->setVisible(visible);
}

}  // namespace wembleton
