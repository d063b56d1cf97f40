/*
 * Builds the shell that popups share and freezes the screen behind it. `init` has to run first,
 * since the panel hangs on the main layer, and `addPanel` must come before the header and buttons,
 * which hang on the panel. Pausing walks down from the screen beneath and leaves this popup out;
 * `releaseScreen` undoes it and lets touches through again.
 */
#include "framework/popup.h"

#include <cmath>

#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "host/links.h"

namespace wembleton {

void Popup::init() {
    listener_ = listenForTouch({.began = [this](const Touch& touch) {
        if (!mainLayer_->isBusy()) onTouchesBegan(toLocal(touch.position));
        // True even while the main layer is busy, so the touch is claimed without being acted on.
        return true;
    }});
    touchLock_ = InputLock(this, listener_);
    dimmer_ = createSprite(this, "Complete_PopupBg.png", kCanvasCenter);
    mainLayer_ = add<Layer>();
    mainLayer_->setName("MainLayer");
}

SC9Sprite* Popup::addPanel(Size size, float lift) {
    panel_ = mainLayer_->add<SC9Sprite>("SC9_Popup.png");
    // Anchored at the middle of its bottom edge, so a taller panel grows upwards and `lift` stays
    // exact.
    panel_->setAnchor({0.5f, 0});
    panel_->setPosition({IPAD_WIDTH / 2, NotchPixel - HeightAdjust + lift});
    panel_->setSize({size.width, size.height * IPAD_HEIGHT1 / IPAD_HEIGHT});
    return panel_;
}

Label* Popup::addHeader(const std::string& title) {
    Sprite* header = createSprite(panel_, "ST_Header.png", {panel_->width() / 2, panel_->height()});
    const Size box{header->width() * 0.7f, header->height() * 0.8f};
    // The box height is cut to a whole number for the label: a ribbon 101 points high gives 80.8,
    // so 80.
    Label* label = createLabelTTF(header, title, std::trunc(box.height), box,
                                  header->size().center() + Vec2{2, 2}, kWhite);
    StringConvertToUpperCase(label);
    return label;
}

Sprite* Popup::addCloseButton(float inset) {
    closeButton_ = createSprite(panel_, "Shop_close.png", {panel_->width() - inset, panel_->height()});
    closeButton_->setScale(1.1f);
    return closeButton_;
}

Sprite* Popup::addButton(const std::string& picture, const std::string& caption, Vec2 position,
                         float captionWidth) {
    Sprite* button = createSprite(panel_, picture, position);
    const Size box{button->width() * captionWidth, button->height() * 0.7f};
    createLabelTTF(button, caption, std::trunc(box.height), box, button->size().center() + Vec2{0, 3},
                   kWhite);
    return button;
}

bool Popup::isPressed(const Node* target, Vec2 point) const {
    return isTapped(this, target, point) && target->isVisible() && !target->isBusy();
}

bool Popup::isDismissal(Vec2 point) const {
    return isTapped(this, closeButton_, point) || !isTapped(this, panel_, point);
}

bool Popup::isTouchTakenByAd() {
    // The host is asked about the touch only when in-house ads exist and the square banner has not
    // loaded.
    return keys::IsLocalAdsCreated.get() && keys::IsSQBannerLoaded.get() != kAdLoaded &&
           links().isTouchOnLocalAd();
}

void Popup::showSquareBanner() {
    demoClass::showSQBannerAd(this);
}

void Popup::PauseMethod() {
    // Without a parent there is no screen to pause, so the sound effects are left alone too.
    if (!parent()) return;
    heldEffects_.hold();
    PauseAllActivity();
}

void Popup::ResumeMethod() {
    ResumeAllActivity();
    heldEffects_.release();
}

void Popup::PauseAllActivity() {
    if (Node* screen = screenBeneath()) pauseTree(screen);
}

void Popup::ResumeAllActivity() {
    if (Node* screen = screenBeneath()) ResumeActivity(screen);
}

void Popup::ResumeActivity(Node* node) {
    // Unlike `pauseTree`, this skips no branch, and a node that was paused for some other reason
    // resumes as well.
    node->forEachInTree(&Node::resume);
}

void Popup::releaseScreen() {
    demoClass::Hide_Small_Ad();
    // The listener goes on hearing touches, but no longer keeps them from the screen.
    listener_->swallows = false;
    EnableTouch();
    ResumeMethod();
}

Node* Popup::screenBeneath() const {
    // The grandparent is preferred, so that siblings of the popup's parent are paused too. A popup
    // placed straight on a root gets that root.
    return parent() && parent()->parent() ? parent()->parent() : parent();
}

void Popup::pauseTree(Node* node) {
    // Returning here spares the whole branch, because children are reached only through the
    // recursion below.
    if (node == this || node->name() == kLocalAdsName) return;
    node->pause();
    for (Node* child : node->sortedChildren()) pauseTree(child);
}

}  // namespace wembleton
