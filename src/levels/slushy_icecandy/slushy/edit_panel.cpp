/*
 * Applies the side buttons to one decoration at a time. open() sets the target and slides the
 * buttons' state to match it, and pressAt() turns a touch into a tool. The panel is never
 * destroyed between uses: closing it only clears target_ and moves it out of sight. The decoration
 * itself keeps its size and lock, so they are still there when it is opened again.
 */
#include "levels/slushy_icecandy/slushy/edit_panel.h"

#include "levels/slushy_icecandy/slushy/panel.h"

namespace wembleton {
namespace {

// All buttons share one column, so each needs only a picture and a height. The rows are looked up
// by Tool, and a new tool needs its row at the same index.
struct ButtonLayout {
    const char* picture;
    float y;
};

/// In the order of `Tool`.
constexpr ButtonLayout kButtons[] = {
    {"SM_SRotat2.png", 848}, {"SM_SRotat1.png", 795},   {"SM_SFlip.png", 741},   {"SM_SPlus.png", 609},
    {"SM_SMinus.png", 553},  {"SM_SLockopen.png", 499}, {"SM_Sdelete.png", 443},
};
constexpr float kColumn = 99;
constexpr float kOutOfSight = -500;

constexpr float kTurnDegrees = 10;
constexpr int kLeastTenths = 5;
constexpr int kMostTenths = 15;
constexpr float kSecondsBetweenPresses = 0.1f;

}  // namespace

// A count of 13 gives a scale of 1.3. Whole steps add up without rounding drift, and the caller
// keeps the limits.
void Decoration::setTenths(int tenths) {
    tenths_ = tenths;
    setScale(static_cast<float>(tenths) / 10);
}

void EditPanel::init() {
    setX(kOutOfSight);
    createSprite(this, "SM_Spanel.png", fromBottom(97, 643));
    preview_ = createSprite(this, "", fromBottom(kColumn, 675));
    for (int tool = 0; tool < ToolCount; ++tool) {
        buttons_[tool] = createSprite(this, kButtons[tool].picture, fromBottom(kColumn, kButtons[tool].y));
    }
}

void EditPanel::open(Decoration* target, float previewScale) {
    target_ = target;
    preview_->setPicture(target->pictureName());
    preview_->setScale(previewScale);
    // Reads target_, so it must come after the target is set.
    showLockState();
    setX(0);
}

void EditPanel::close() {
    target_ = nullptr;
    setX(kOutOfSight);
}

bool EditPanel::pressAt(Vec2 point) {
    if (!target_) return false;
    for (int tool = 0; tool < ToolCount; ++tool) {
        if (!isOnLit(buttons_[tool], point - position())) continue;
        TapButtonSound();
        PinchPanelButtonAction(static_cast<Tool>(tool));
        return true;
    }
    return false;
}

void EditPanel::PinchPanelButtonAction(Tool tool) {
    // A press within a tenth of a second of the last is swallowed: pressAt() still answers true,
    // but nothing changes.
    if (isBusy()) return;
    run(delay(kSecondsBetweenPresses));

    Decoration* target = target_;
    switch (tool) {
        case TurnRight: return target->setRotation(target->rotation() + kTurnDegrees);
        case TurnLeft: return target->setRotation(target->rotation() - kTurnDegrees);
        case Mirror: return target->setFlippedX(!target->isFlippedX());
        case Grow: return resize(1, Grow, Shrink);
        case Shrink: return resize(-1, Shrink, Grow);
        case Lock: target->isLocked = !target->isLocked; return showLockState();
        // close() clears target_, hence the local copy. Closing first means the panel no longer
        // points at the decoration when it is removed.
        case Delete: close(); return discard_(target);
        case ToolCount: return;
    }
}

void EditPanel::resize(int step, Tool pressed, Tool opposite) {
    const int tenths = target_->tenths() + step;
    // From 14 one press gives 15, and the next would give 16, so it only darkens the button. A
    // step the other way lights it again.
    if (tenths < kLeastTenths || tenths > kMostTenths) return setLit(buttons_[pressed], false);
    setLit(buttons_[opposite], true);
    target_->setTenths(tenths);
}

void EditPanel::showLockState() {
    const bool isFree = !target_->isLocked;
    buttons_[Lock]->setPicture(isFree ? kButtons[Lock].picture : "SM_SLockclose.png");
    // The lock button is not in this list, because it must stay usable to undo the lock.
    for (Tool tool : {TurnRight, TurnLeft, Mirror, Delete}) setLit(buttons_[tool], isFree);
    setLit(buttons_[Grow], isFree && target_->tenths() < kMostTenths);
    setLit(buttons_[Shrink], isFree && target_->tenths() > kLeastTenths);
}

}  // namespace wembleton
