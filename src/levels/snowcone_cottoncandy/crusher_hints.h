#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// The hand and the arrow that guide a child round the crusher. Each hint replaces the one before,
/// and `wait` is the seconds before it shows.
class CrusherHints : public Node {
public:
    void showTap(Vec2 point, float wait);
    void showDrag(Vec2 from, Vec2 to, float wait);
    /// A quick stroke, with a rest between two.
    void showSwipe(Vec2 from, Vec2 to, float wait);
    void showArrow(Vec2 point);
    void clear();

    /// Whether the point is on the arrow, or on the spot just under its tip.
    bool isAtArrow(Vec2 point) const;

protected:
    void init() override;

private:
    Sprite* tapHand = nullptr;
    Sprite* arrowHint = nullptr;
};

}  // namespace wembleton
