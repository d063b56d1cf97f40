/*
 * Keeps the stickers on the candy and works on the selected one through a column of buttons.
 * `place` and `grabAt` select a sticker, after which `dragTo` moves it and `press` runs a tool on
 * it. A touch must finish with `letGo`, or the drag and any held tool go on. `selected_` is an
 * index into `stickers_` and means something only while there is a sticker, which is why the panel
 * hides when the last one goes.
 */
#include "levels/slushy_icecandy/ice_candy/sticker_panel.h"

#include <algorithm>

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr const char* kHoldTimer = "HeldButton";
constexpr float kDegreesPerStep = 0.5f;
constexpr float kScaleStep = 0.01f;
constexpr float kResizePeriod = 0.1f;
constexpr float kSmallest = 0.5f;
constexpr float kLargest = 1.5f;

constexpr float kPressedScale = 0.8f;
constexpr int kLockedToolOpacity = 150;
constexpr int kLockedPreviewOpacity = 100;

/// A sticker dragged under the panel jumps back to `kBesidePanel`.
constexpr float kPanelEdge = 640;
constexpr float kBesidePanel = 600;
constexpr float kLowestDrag = 150;
constexpr float kHighestDrag = 930;

}  // namespace

void CandyStickerPanel::init() {
    tools_ = {
        {addButton("plus.png", 210), [this] { resizeWhileHeld(kScaleStep); }},
        {addButton("minus.png", 155), [this] { resizeWhileHeld(-kScaleStep); }},
        {addButton("rotate left.png", 415), [this] { turnWhileHeld(-kDegreesPerStep); }},
        {addButton("rotate right.png", 465), [this] { turnWhileHeld(kDegreesPerStep); }},
        {addButton("flip.png", 360), [this] { flip(); }},
        {addButton("delete.png", 105), [this] { trash(); }},
    };
    // Kept out of `tools_`, so that it still answers when a lock has switched those off.
    lockButton_ = addButton("unlock.png", 55);
    preview_ = addButton("", 285);
    hide();
    // Repeats all the time, because dragging and growing can both carry a sticker over the top.
    scheduleEvery("manageStiker", 0, [this] { manageStiker(); });
}

Sprite* CandyStickerPanel::addButton(std::string_view picture, float y) {
    return createSprite(this, picture, {width() / 2, y});
}

/// Keeps the stickers below the top of the canvas, where the photo ends.
void CandyStickerPanel::manageStiker() {
    for (const Placed& sticker : stickers_) {
        Sprite* sprite = sticker.sprite;
        // Half the longer side, whatever the rotation. A sticker of 200 by 120 at scale 1.5
        // reaches 150, so its centre stays at least 150 below the top.
        const float reach = sprite->scale() * std::max(sprite->width(), sprite->height()) / 2;
        sprite->setY(std::min(sprite->y(), IPAD_HEIGHT - reach));
    }
}

void CandyStickerPanel::showPreview(const CandySticker& kind) {
    preview_->setPicture(kind.picture);
    preview_->setScale(kind.previewScale);
}

void CandyStickerPanel::place(const CandySticker& kind, Vec2 point) {
    Sprite* sprite = createSprite(board_, kind.picture, point);
    sprite->setScale(kind.scale);
    stickers_.push_back({sprite, kind});
    select(stickers_.size() - 1);
}

void CandyStickerPanel::select(std::size_t index) {
    // A button held by another finger was meant for the sticker that was selected before.
    cancelTimer(kHoldTimer);
    selected_ = index;
    showPreview(selected().kind);
    preview_->setOpacity(255);
    showLock();
    show();
}

void CandyStickerPanel::showLock() {
    const bool isLocked = selected().isLocked;
    for (const Tool& tool : tools_) tool.button->setOpacity(isLocked ? kLockedToolOpacity : 255);
    lockButton_->setPicture(isLocked ? "lock.png" : "unlock.png");
}

bool CandyStickerPanel::grabAt(Vec2 point) {
    // Runs from the newest sticker to the oldest, as newer ones are drawn on top. The index is
    // unsigned, so it is compared before it is lowered, and an empty list ends the loop at once.
    for (std::size_t index = stickers_.size(); index-- > 0;) {
        if (!stickers_[index].sprite->box().contains(point)) continue;
        // A locked sticker is selected too, or it could never be unlocked; `dragTo` is what
        // refuses to move it.
        select(index);
        isDragging_ = true;
        logDebug("Candy Index : %zu", index);
        return true;
    }
    return false;
}

bool CandyStickerPanel::dragTo(Vec2 point) {
    // The flag is tested first because `selected()` needs a sticker, and the flag is set only
    // after `grabAt` has found one.
    if (!isDragging_ || selected().isLocked) return false;
    const float x = point.x > kPanelEdge ? kBesidePanel : point.x;
    selected().sprite->setPosition({x, std::clamp(point.y, kLowestDrag, kHighestDrag)});
    return true;
}

bool CandyStickerPanel::press(Vec2 point) {
    // A visible panel means there is a sticker, which the calls to `selected()` below rely on.
    if (!isVisible() || !box().contains(point)) return false;
    const auto takesTap = [&](Sprite* button) {
        if (!isObjectIntersect(point, button, parent())) return false;
        TapSound();
        button->setScale(kPressedScale);
        return true;
    };
    for (const Tool& tool : tools_) {
        if (selected().isLocked || !takesTap(tool.button)) continue;
        tool.use();
        // Leaves the loop at once: the tool may have deleted the last sticker, and another round
        // would call `selected()` on an empty list.
        return true;
    }
    if (takesTap(lockButton_)) toggleLock();
    return true;
}

void CandyStickerPanel::letGo() {
    cancelTimer(kHoldTimer);
    isDragging_ = false;
    for (const Tool& tool : tools_) tool.button->setScale(1);
    lockButton_->setScale(1);
}

// One timer serves all held tools, so a new one replaces the one before. `letGo`, `select`,
// `trash` and `toggleLock` end it as well.
void CandyStickerPanel::whileHeld(float period, Callback change) {
    cancelTimer(kHoldTimer);
    scheduleEvery(kHoldTimer, period, std::move(change));
}

void CandyStickerPanel::turnWhileHeld(float degrees) {
    // The callback holds a plain pointer to the sprite, so the timer must be cancelled before that
    // sprite is removed.
    whileHeld(0,
              [sprite = selected().sprite, degrees] { sprite->setRotation(sprite->rotation() + degrees); });
}

void CandyStickerPanel::resizeWhileHeld(float step) {
    const auto resize = [sprite = selected().sprite, step] {
        // The limit is tested before the step, so the scale can end one step beyond it: exactly
        // 1.5 still grows to about 1.51.
        const bool hasRoom = step > 0 ? sprite->scale() <= kLargest : sprite->scale() >= kSmallest;
        if (hasRoom) sprite->setScale(sprite->scale() + step);
    };
    // Applies one step immediately, so that a short tap has an effect too.
    resize();
    whileHeld(kResizePeriod, resize);
}

void CandyStickerPanel::flip() {
    Sprite* sprite = selected().sprite;
    sprite->setFlippedX(!sprite->isFlippedX());
}

void CandyStickerPanel::trash() {
    // A held button may still be turning or resizing this sprite, so its timer goes first.
    cancelTimer(kHoldTimer);
    isDragging_ = false;
    selected().sprite->removeFromParent();
    stickers_.erase(stickers_.begin() + selected_);
    // The newest sticker left is selected, whichever was deleted: removing index 1 of four selects
    // index 2.
    hasStickers() ? select(stickers_.size() - 1) : hide();
}

void CandyStickerPanel::toggleLock() {
    // Stops a tool held by another finger, which would otherwise go on changing a sticker that is
    // now locked.
    cancelTimer(kHoldTimer);
    selected().isLocked = !selected().isLocked;
    preview_->setOpacity(selected().isLocked ? kLockedPreviewOpacity : 255);
    showLock();
    logDebug("Lock %zu ", selected_);
}

}  // namespace wembleton
