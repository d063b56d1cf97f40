#pragma once

// Points, sizes and boxes. The origin is at the bottom left, y points up, and angles are
// degrees clockwise.

#include <optional>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// Exactly `from` at 0 and exactly `to` at 1; goes on past either end.
constexpr float mix(float from, float to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, so that layouts need no casts.
    template <class X, class Y>
    requires requires(X a, Y b) { static_cast<float>(a * b); }
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
};

float distance(Vec2 a, Vec2 b);

constexpr Vec2 mix(Vec2 from, Vec2 to, float share) {
    return {mix(from.x, to.x, share), mix(from.y, to.y, share)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires requires(W a, H b) { static_cast<float>(a * b); }
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright box. Its edges belong to it, but a box without area holds and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr float left() const { return x; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    constexpr Rect grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    constexpr bool contains(Vec2 p) const {
        return !isEmpty() && p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return !isEmpty() && !other.isEmpty() && left() <= other.right() && other.left() <= right() &&
               bottom() <= other.top() && other.bottom() <= top();
    }
    /// Whether the two share any area, which two that only touch do not.
    constexpr bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() &&
               other.bottom() < top();
    }
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// The least box that holds both; a box without area adds nothing.
Rect hull(const Rect& a, const Rect& b);

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns, then moves to `position`.
    static Affine placing(Vec2 position, float rotation, Vec2 scale);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright hull of the mapped box.
    Rect apply(const Rect& box) const;
    /// `(outer * inner).apply(p)` is `outer.apply(inner.apply(p))`.
    Affine operator*(const Affine& inner) const;
    /// None when the map flattens the plane, as a scale of 0 does.
    std::optional<Affine> inverse() const;

    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace engine
