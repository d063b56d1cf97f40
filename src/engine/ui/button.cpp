#include "engine/ui/button.h"

#include "engine/render/nine_slice.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.03f;

}  // namespace

Button::Button(std::string picture) {
    setAnchor({0.5f, 0.5f});
    setPicture(std::move(picture));
    listener_ = listenForTouch({
        .began = [this](const Touch& touch) { return press(touch); },
        .moved = [this](const Touch& touch) { follow(touch); },
        .ended = [this](const Touch& touch) { release(touch); },
    });
}

void Button::setPicture(std::string picture) {
    picture_ = std::move(picture);
    rebuildFaces();
}

void Button::setPressedPicture(std::string picture) {
    pressedPicture_ = std::move(picture);
    rebuildFaces();
}

void Button::sliceTo(Size size) {
    slicedSize_ = size;
    rebuildFaces();
}

void Button::setEnabled(bool enabled) {
    listener_->enabled = enabled;
    if (!enabled) letGo();
}

void Button::setZoomsOnPress(bool zooms) {
    zoomsOnPress_ = zooms;
    dressFaces();
}

void Button::setSize(Size size) {
    Node::setSize(size);
    dressFaces();
}

void Button::draw(Renderer& renderer, const Affine& toTarget) {
    Node* face = pressed_ && pressedFace_ ? pressedFace_ : face_;
    face->draw(renderer, toTarget * face->toParentTransform());
}

void Button::onPaintSet() {
    dressFaces();
}

void Button::onExit() {
    letGo();
}

bool Button::isUnder(Vec2 world) const {
    return isShown() && Rect{0, 0, width(), height()}.contains(toLocal(world)) && !isClippedAt(world);
}

bool Button::press(const Touch& touch) {
    if (!isUnder(touch.position)) return false;
    finger_ = touch.finger;
    setPressed(true);
    if (ScrollView::relayBegan(*this, touch)) letGo();
    return true;
}

void Button::follow(const Touch& touch) {
    const bool scrolls = ScrollView::relayMoved(*this, touch);
    if (finger_ != touch.finger) return;
    setPressed(isUnder(touch.position));
    if (scrolls) letGo();
}

void Button::release(const Touch& touch) {
    ScrollView::relayEnded(*this, touch);
    if (finger_ != touch.finger) return;
    // The finger's last move decides, since a bouncing button may shrink away under a still finger.
    const bool clicks = pressed_ && isShown();
    letGo();
    // Through a copy, because the handler may replace itself.
    if (const Callback clicked = clicked_; clicks && clicked) clicked();
}

void Button::letGo() {
    finger_.reset();
    setPressed(false);
}

void Button::setPressed(bool pressed) {
    // The pressed face is another picture, which may show though nothing else about the button changes.
    change(pressed_, pressed);
    dressFaces();
}

/// The faces are drawn in the button's place with its tint and opacity, not as children: they are
/// kept ready as the button changes, since setting them while the frame is drawn would note a change
/// for the next.
void Button::dressFaces() {
    for (Node* face : {face_.get(), pressedFace_.get()}) {
        if (!face) continue;
        face->setTint(tint());
        face->setOpacity(opacity());
        face->setPosition(size().center());
        face->setScale(pressed_ && zoomsOnPress_ ? kPressedZoom : 1);
    }
}

Node* Button::makeFace(const std::string& picture) const {
    if (slicedSize_) return make<NineSlice>(picture, *slicedSize_);
    return make<Sprite>(picture);
}

void Button::rebuildFaces() {
    noteChange();
    face_ = makeFace(picture_);
    pressedFace_ = pressedPicture_.empty() ? nullptr : makeFace(pressedPicture_);
    setSize(face_->size());
}

}  // namespace engine
