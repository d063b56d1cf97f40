/*
 * Shows a picture as a node: a change of picture sets the node's size through `fitToPicture`, and
 * `draw` joins size, flips and paint into one `drawPicture` call.
 */
#include "engine/render/sprite.h"

#include "engine/render/renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

// An override of `fitToPicture` does not run from here, as the derived part is not built yet.
Sprite::Sprite(std::string_view name) : Sprite() {
    setPicture(name);
}

Sprite::Sprite(Picture picture) : Sprite() {
    setPicture(std::move(picture));
}

void Sprite::setPicture(std::string_view name) {
    picture_ = loadPicture(name);
    pictureName_ = name;
    fitToPicture();
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    pictureName_.clear();
    fitToPicture();
}

// Starts from the whole texture, so boxes of successive calls do not nest.
void Sprite::setTextureRect(const Rect& box) {
    picture_ = Picture(picture_.texture()).part(box);
    fitToPicture();
}

void Sprite::fitToPicture() {
    noteChange();
    Node::setSize(picture_.size());
}

void Sprite::draw(Renderer& renderer, const Affine& toTarget) {
    renderer.drawPicture(picture_, {0, 0, width(), height()}, withFlips(toTarget), currentPaint());
}

Paint Sprite::currentPaint() const {
    Paint paint = paintOf(*this, blend_);
    if (matrix_) paint.matrix = &*matrix_;
    return paint;
}

Affine Sprite::withFlips(const Affine& toTarget) const {
    Affine flipped = toTarget;
    // Maps x to width - x: at width 100, 10 lands on 90.
    if (flippedX_) flipped = flipped * Affine{-1, 0, 0, 1, width(), 0};
    if (flippedY_) flipped = flipped * Affine{1, 0, 0, -1, 0, height()};
    return flipped;
}

}  // namespace engine
