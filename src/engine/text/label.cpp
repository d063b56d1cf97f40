#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"
#include "engine/text/text_image.h"

namespace engine {
namespace {

/// A label that pulses or pops in is stretched; one enlarged beyond this gets more pixels.
constexpr float kMostStretch = 1.4f;
constexpr float kMostZoom = 4;

/// Moves a picture that is drawn pixel for pixel onto the pixel grid, where filtering cannot blur it.
Affine snapped(Affine toTarget, const Rect& where, float density) {
    const auto isTrueSize = [density](float scale) { return std::abs(scale / density - 1) < 0.002f; };
    if (toTarget.b != 0 || toTarget.c != 0 || !isTrueSize(toTarget.a) || !isTrueSize(toTarget.d))
        return toTarget;
    const Vec2 corner = toTarget.apply(where.origin());
    toTarget.tx += std::round(corner.x) - corner.x;
    toTarget.ty += std::round(corner.y) - corner.y;
    return toTarget;
}

}  // namespace

Label::Label(std::string text, std::string font, float fontSize) : Label(std::move(text), TextStyle{}) {
    style_.font = std::move(font);
    style_.fontSize = fontSize;
}

Label::Label(std::string text, TextStyle style)
    : text_(std::move(text)), style_(std::move(style)), language_(textLanguage()) {
    setAnchor({0.5f, 0.5f});
    invalidateSize();
}

template <class T>
void Label::change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    density_ = 0;
    invalidateSize();
}

void Label::setText(std::string text) {
    change(text_, std::move(text));
}

void Label::setFont(std::string font) {
    change(style_.font, std::move(font));
}

void Label::setFontSize(float points) {
    change(style_.fontSize, points);
}

void Label::setBox(Size box) {
    change(style_.box, box);
}

void Label::setShrinksToFit(bool shrinks) {
    change(style_.shrinksToFit, shrinks);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    change(style_.hAlign, horizontal);
    change(style_.vAlign, vertical);
}

void Label::setLineSpacing(float points) {
    change(style_.lineSpacing, points);
}

void Label::setTextColor(Color color) {
    change(style_.color, color);
}

void Label::setOutline(Color color, float width) {
    change(style_.outlineColor, color);
    change(style_.outlineWidth, width);
}

void Label::setShadow(Color color, Vec2 offset) {
    change(style_.shadowColor, color);
    change(style_.shadowOffset, offset);
}

void Label::setBold(bool bold) {
    change(style_.bold, bold);
}

void Label::setUnderlined(bool underlined) {
    change(style_.underlined, underlined);
}

Size Label::measure() const {
    return measureText(text_, style_);
}

void Label::fill() {
    // Shaping needs this thread. The letters are painted beside it, at once and with other labels'
    // letters, and at the latest when the frame uploads them.
    auto traced = std::make_shared<const TracedText>(text_, style_, density_);
    pictureBox_ = traced->place();
    if (traced->imageSize() == Size()) {
        picture_ = Picture();
        return;
    }
    auto texture = Texture::painted(text_, traced->imageSize(), [traced] { return traced->paint(); });
    texture->decodeAhead();
    picture_ = Picture(std::move(texture));
}

void Label::draw(Renderer& renderer, const Affine& toTarget) {
    // Text is no file, and is made when it is first drawn.
    if (renderer.isLookingAhead()) return;
    if (language_ != textLanguage()) {
        language_ = textLanguage();
        density_ = 0;
        markSizeStale();
    }
    // Letters, and text that does not shrink, may reach out of the box.
    const Rect reach = Rect{0, 0, width(), height()}.grown(style_.fontSize + style_.outlineWidth);
    if (opacity() == 0 || !renderer.isInSight(hull(reach, pictureBox_), toTarget)) return;

    const float base = renderer.pixelsPerPoint();
    const float zoom = std::min(Vec2{toTarget.a, toTarget.b}.length() / base, kMostZoom);
    if (density_ == 0 || base != baseDensity_ || zoom * base > density_ * kMostStretch) {
        baseDensity_ = base;
        density_ = zoom > kMostStretch ? base * zoom : base;
        fill();
    }
    renderer.drawPicture(picture_, pictureBox_, snapped(toTarget, pictureBox_, density_), paintOf(*this));
}

}  // namespace engine
