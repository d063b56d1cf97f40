#include "levels/popcorn_coffee_cupcake/cupcake/cupcake_view.h"

#include <algorithm>

#include "host/demo_class.h"
#include "levels/popcorn_coffee_cupcake/treat_globals.h"
#include "screens/exit_popup.h"

namespace wembleton {
namespace {

/// Where the canvas's lower-left corner lies in the view.
constexpr Vec2 kCanvasCorner{128, 0};

constexpr int kButtonZ = 100;
constexpr int kExitPopupZ = 100000;

}  // namespace

// Set-up

void CupCakeView::init() {
    layOutFrame({.panelZ = std::nullopt, .introAfter = 1});
    setPosition(position() - kCanvasCorner);
    demoClass::VeyraPromotion_HideMoreButton();
    popcorn_flag = 0;
    cupcake_flag = kHandsToGiftBox;
    // An earlier visit may have ended during a line, a stroke or a lock.
    cupcake::Voice::reset();
    inputLock_.unlock();

    createSprite(this, "Cupcake_BG1.png", {542.75, 282})->setScale(1.22f);
    batter_.create();
    molds_.create();
    filling_.create();
    oven_.create();
    decoration_.create();
    shared_.hints.create(this);
    levelButton = createSprite(this, "level_btn.png", {128, 950}, kButtonZ);
    decoration_.createNextButton();
    ending_.create();
}

void CupCakeView::Start_Vocal() {
    stage_->enter();
}

void CupCakeView::finishStage() {
    const std::array<cupcake::Stage*, 6> order{&batter_, &molds_, &filling_, &oven_, &decoration_, &ending_};
    stage_ = *(std::ranges::find(order, stage_) + 1);
    stage_->enter();
}

// Touch

void CupCakeView::onTouchesBegan(Vec2 /*point*/) {
    if (isDragging()) return;
    if (stage_ != &ending_ && isTouched(levelButton)) return openExitPopup();
    stage_->tap();
}

void CupCakeView::onTouchesMoved(Vec2 point) {
    if (!isDragging()) return;
    levelButton->hide();
    moveDrag(point);
}

void CupCakeView::onTouchesEnded(Vec2 point) {
    toolTouchEnd();
    logDebug("Vec2(POSX*%.2f,POSY*%.2f)", point.x, point.y);
}

void CupCakeView::toolTouchEnd() {
    showUI();
    endDrag();
}

void CupCakeView::showUI() {
    levelButton->show();
}

void CupCakeView::openExitPopup() {
    TapSound();
    // Until the popup is up. A lock that was already running may end it sooner.
    inputLock_.lock();
    levelButton->run(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1), [this] {
        inputLock_.unlock();
        ExitPopup* popup = addChild(make<ExitPopup>(), kExitPopupZ);
        popup->setPosition(kCanvasCorner);
        popup->PauseMethod();
    });
}

}  // namespace wembleton
