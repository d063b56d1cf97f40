/*
 * Holds the arithmetic for points, boxes and affine maps that is not inline in the header. Boxes
 * without area are ordinary values here: intersection can return one and hull skips them. Maps are
 * built by placing, chained by multiplication and undone by inverse.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

// Boxes that lie apart give a size of 0, not a negative one: spans 0 to 2 and 5 to 6 start at 5
// with width max(0, 2 - 5) = 0.
Rect Rect::intersection(const Rect& other) const {
    const float fromX = std::max(left(), other.left());
    const float fromY = std::max(bottom(), other.bottom());
    return {fromX, fromY, std::max(0.0f, std::min(right(), other.right()) - fromX),
            std::max(0.0f, std::min(top(), other.top()) - fromY)};
}

Rect hull(const Rect& a, const Rect& b) {
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() ? b : a;
    const float left = std::min(a.left(), b.left());
    const float bottom = std::min(a.bottom(), b.bottom());
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

Affine Affine::placing(Vec2 position, float rotation, Vec2 scale) {
    if (rotation == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    // The signs make positive angles clockwise: at 90 degrees and scale 1, (1, 0) maps to (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::apply(const Rect& box) const {
    // Built from the two edge vectors, so that a box parked far away keeps its size.
    const Vec2 corner = apply(box.origin());
    const Vec2 across{a * box.width, b * box.width};
    const Vec2 up{c * box.height, d * box.height};
    // An edge that points left or down moves the corner by its negative part, while the absolute
    // values add up to the size.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::operator*(const Affine& inner) const {
    const Vec2 shift = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

std::optional<Affine> Affine::inverse() const {
    const float determinant = a * d - b * c;
    // Besides 0, this turns away subnormal, infinite and NaN determinants, which would spoil the
    // divisions below.
    if (!std::isnormal(determinant)) return std::nullopt;
    Affine back{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // `back` has no shift yet, so this applies only its linear part. For scale 2 and tx 6, a
    // becomes 0.5 and tx becomes -3.
    const Vec2 shift = back.apply(Vec2{-tx, -ty});
    back.tx = shift.x;
    back.ty = shift.y;
    return back;
}

}  // namespace engine
