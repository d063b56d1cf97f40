/*
 * Now and then interrupts a level with a compliment, no sooner than a set interval after the last
 * one. A request that passes the checks starts a timer on the view, which adds the popup. The
 * popup stays hidden behind a wait overlay for a second, then appears with the banner, and a tap
 * closes it and gives the level back.
 */
#include "screens/praise_popup.h"

#include <array>

#include "engine/core/clock.h"
#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "screens/control_panel.h"
#include "screens/level_complete.h"
#include "screens/panel_ornament.h"
#include "screens/wait_overlay.h"

namespace wembleton {
namespace {

constexpr int kPraiseZ = 100000;
constexpr float kPraiseGlobalZ = 20;
constexpr Color kComplimentColor{29, 157, 229};

constexpr std::array kCompliments{"Amazing!",    "Awesome!",   "Febulous!",     "Fantastic!",
                                  "Impressive!", "Love it!",   "Mind blowing!", "So Different!",
                                  "Superb!",     "Wonderful!", "Good Job"};

void setBalloonVisible(const Node* view, bool visible) {
    if (auto* panel = view->childByName<SettingPanel>(SettingPanel::kName)) panel->setBalloonVisible(visible);
}

void showPraise(Node* view) {
    // Checked when the popup is due, not when it was requested, because the level may have been
    // completed during the delay.
    if (LevelCompleteScreen::isOn(view)) return;
    GreatJob* popup = view->addChild(make<GreatJob>(), kPraiseZ);
    // Cancels the view's own scale: in a view at 0.8 the popup gets 1.25 and so keeps its normal
    // size.
    popup->setScale(1 / view->scaleX());
    if (view->name() == kPizzaViewName) {
        popup->setScale(1.25f);
        popup->setPosition({160, -125});
    }
    setBalloonVisible(view, false);
    setGlobalZOfTree(popup, kPraiseGlobalZ);
    popup->PauseMethod();
}

}  // namespace

void CallGreatJobPopup(Node* node, float delay) {
    const double now = wallSeconds();
    if (!node || !keys::IsGreatJobShow.get() || now - GreateJobTime < keys::GreateJobShowTime.get()) return;
    // Set on the request, so that further calls during the delay are turned away. With an interval
    // of 60 and a last time of 100, a call at 150 is ignored and one at 160 goes through.
    GreateJobTime = now;
    node->after(delay + 0.15f, [node] { showPraise(node); });
}

void GreatJob::init() {
    Popup::init();
    keys::GreatJobShowCount.add(1);
    HW1CreatePopup();
}

void GreatJob::HW1CreatePopup() {
    const auto [width, height] = addPanel({700, 488}, 26)->size();
    const char* compliment = kCompliments[randomInt(0, kCompliments.size() - 1)];
    createLabelTTF(panel_, compliment, 120, {0.9f * width, 120}, {width / 2, height - 145}, kComplimentColor);
    createLabelTTF(panel_, "Keep Playing", 90, {0.85f * width, 90}, {width / 2, height / 2 + 10}, kBlack);
    continueButton_ = addButton("RateUsBTN.png", "Continue", {width / 2, 100}, 0.9f);
    addPanelOrnament(panel_, "Cmplt_Stars.png", continueButton_->box().top() + 10, height / 2 - 40);
    addCloseButton(5);
}

void GreatJob::PauseMethod() {
    Popup::PauseMethod();
    setRevealed(false);
    AppOpen_Loading::showOn(this)->run(
        delay(1),
        [this] {
            showSquareBanner();
            setRevealed(true);
        },
        removeSelf());
}

void GreatJob::onTouchesBegan(Vec2 point) {
    // The dimmer is invisible until the overlay's second is over, so touches before that do
    // nothing.
    if (!dimmer_->isVisible() || isTouchTakenByAd()) return;
    if (isTapped(this, continueButton_, point)) {
        dismissWith(continueButton_);
    } else if (isDismissal(point)) {
        dismissWith(closeButton_);
    }
}

void GreatJob::onDiscard() {
    demoClass::hideSQBannerAd();
    // Starts the interval again, so it counts from the closing and not from the request.
    GreateJobTime = wallSeconds();
}

void GreatJob::setRevealed(bool revealed) {
    dimmer_->setVisible(revealed);
    mainLayer_->setVisible(revealed);
}

void GreatJob::dismissWith(Sprite* button) {
    TapEffect2(button);
    TapButtonSound();
    demoClass::hideSQBannerAd();
    // `close` needs the parent to bring the balloon back, so it has to run before the popup is
    // removed.
    mainLayer_->run(
        delay(0.2f), [this] { close(); }, delay(0.1f), [this] { removeFromParent(); });
}

void GreatJob::close() {
    releaseScreen();
    setBalloonVisible(parent(), true);
    if (keys::greatejobshowintertial.get()) demoClass::ShowFullScreenAd(this);
}

}  // namespace wembleton
