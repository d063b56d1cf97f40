/*
 * Shows a sticker that can be dragged, turned, resized and deleted, with controls that fade out
 * when it is left alone. A touch picks a grip, moves act on that grip, and the end or leaving the
 * scene releases it. The global `isStikerInUse` lets one sticker at a time take a touch. Touch
 * points are converted to the layer's space, in which the picture is placed.
 */
#include "framework/nodes/sticker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_texture.h"
#include "framework/globals.h"
#include "framework/toolkit/factories.h"
#include "framework/toolkit/hit_tests.h"
#include "framework/toolkit/motions.h"
#include "framework/toolkit/sounds.h"

namespace wembleton {
namespace {

constexpr int kOpaque = 255;
constexpr Color kHeldHandleTint{100, 100, 100};
constexpr float kControlsShowSeconds = 1.5f;
/// Keeps stickers out of the item tray.
constexpr float kLowestY = 200;
/// Leaves the sticker about upright while the finger is at its bottom-right corner.
constexpr float kHandleAngle = 230;

constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 1.5f;
constexpr float kScaleStep = 0.01f;
constexpr float kPullPerStep = 5;

}  // namespace

ScaleRotSprite::ScaleRotSprite(std::string picture, Vec2 position)
    : pictureName_(std::move(picture)), firstPosition_(position) {}

void ScaleRotSprite::init() {
    createScaleRotSprite();
    TouchListener* listener = listenForTouch({
        .began =
            [this](const Touch& touch) {
                onTouchesBegan(toLocal(touch.position));
                return true;
            },
        .moved = [this](const Touch& touch) { onTouchesMoved(toLocal(touch.position)); },
        .ended = [this](const Touch&) { onTouchesEnded(); },
    });
    // The touch goes on to other listeners, so several stickers may hear it; `grip_` tells which
    // one acts on it.
    listener->swallows = false;
}

void ScaleRotSprite::createScaleRotSprite() {
    picture_ = createSprite(this, pictureName_, firstPosition_);
    // The frame is a child of the picture and the buttons are children of the frame, so all of
    // them move, turn and scale together.
    frame_ = createSprite(picture_, "stiker_frame.png", picture_->size().center());
    deleteButton_ = createSprite(frame_, "setting_close1.png", {0, frame_->height()});
    handle_ = createSprite(frame_, "setting_update.png", {frame_->width(), 0});
    handle_->setRotation(45);
    fadeControlsSoon();
}

void ScaleRotSprite::onExit() {
    // The touch's end will never come, and the flags outlive the scene.
    if (grip_ == Grip::None) return;
    isStikerInUse = isStikerTap = false;
    letGo();
}

void ScaleRotSprite::visitStiker(RenderTexture& photo) {
    // Painting the picture would paint its children too, so hiding the frame keeps the controls
    // out of the photo.
    frame_->hide();
    photo.paint(*picture_);
    frame_->show();
}

void ScaleRotSprite::onTouchesBegan(Vec2 point) {
    if (isTouchDisabled_ || isStikerInUse) return;
    // The buttons are tested before the picture because they overlap it.
    if (isOnButton(deleteButton_, point)) {
        TapSound();
        park(this);
        removeFromParent();
    } else if (isOnButton(handle_, point)) {
        take(Grip::Handle);
    } else if (isOnPicture(point)) {
        // Keeps the grabbed spot under the finger. Picture at {300, 400} and finger at {310, 420}
        // give {-10, -20}, so a finger at {350, 430} puts the picture at {340, 410}.
        dragOffset_ = picture_->position() - point;
        take(Grip::Picture);
    }
}

void ScaleRotSprite::onTouchesMoved(Vec2 point) {
    if (grip_ == Grip::None) return;
    // Set on a move, not on the first touch, so a press without movement leaves it false.
    isStikerTap = true;
    if (grip_ == Grip::Handle) {
        turnAndResize(point);
    } else {
        const Vec2 target = point + dragOffset_;
        picture_->setPosition({target.x, std::max(target.y, kLowestY)});
    }
}

void ScaleRotSprite::onTouchesEnded() {
    isStikerInUse = isStikerTap = false;
    if (grip_ == Grip::None) return;
    audio().playEffect("put tap.mp3");
    letGo();
}

bool ScaleRotSprite::isOnButton(const Sprite* button, Vec2 point) const {
    // A control that has begun to fade no longer takes taps.
    return button->opacity() == kOpaque && isTapped(this, button, point);
}

bool ScaleRotSprite::isOnPicture(Vec2 point) const {
    // While the frame is fully shown it also counts as the picture, which widens the area to grab.
    return picture_->box().contains(point) || isOnButton(frame_, point);
}

void ScaleRotSprite::take(Grip grip) {
    TapButtonSound();
    isStikerInUse = true;
    grip_ = grip;
    for (Sprite* control : {frame_, deleteButton_, handle_}) {
        // Cancels a pending fade, which would otherwise hide the controls during the drag.
        control->stopActions();
        control->setOpacity(kOpaque);
    }
}

void ScaleRotSprite::letGo() {
    grip_ = Grip::None;
    handle_->setTint(kWhite);
    fadeControlsSoon();
}

void ScaleRotSprite::turnAndResize(Vec2 finger) {
    const Vec2 center = picture_->position();
    handle_->setTint(kHeldHandleTint);
    picture_->setRotation(rotateNodeToPoint(center, finger) + kHandleAngle);

    // Measured after the rotation above, in the same space as the finger.
    const Vec2 handle = toLocal(frame_->toWorld(handle_->position()));
    const float pull = distance(center, finger) - distance(center, handle);
    // Whole steps of up to 5 points: a pull of 12.7 is cut to 12 and gives 3 steps, so the scale
    // grows by 0.03. A pull of -4.9 shrinks it by 0.01, and less than 1 point changes nothing.
    const float steps = std::ceil(std::trunc(std::abs(pull)) / kPullPerStep);
    picture_->setScale(
        std::clamp(picture_->scale() + std::copysign(steps, pull) * kScaleStep, kMinScale, kMaxScale));
}

void ScaleRotSprite::fadeControlsSoon() {
    for (Sprite* control : {frame_, deleteButton_, handle_})
        control->run(delay(kControlsShowSeconds), fadeOut(0.1f));
}

ScaleRotSprite* createScaleRotateSprite(Node* parent, std::string picture, Vec2 position, int z, int tag) {
    // `position` places the picture inside the new layer, not the layer itself.
    return parent->addChild(make<ScaleRotSprite>(std::move(picture), position), z, tag);
}

}  // namespace wembleton
