#include "levels/burger_pizza/burger/spreading_grip.h"

#include "levels/shared/rub_to_cover.h"

namespace wembleton {

Rect SpreadingGrip::follow(Node* tool, Vec2 finger, const Rect& food) {
    constexpr float kSlipPerMove = 0.3f;
    const Rect farBrush = RubToCover::brushAt(finger + reach_);

    // Away from the food the grip stays as it is, so a stroke that overshoots does not jerk the tool.
    if (farBrush.intersects(food)) {
        isHeldByEnd_ = false;
    } else if (food.contains(finger)) {
        isHeldByEnd_ = true;
    }
    slip_ = mix(slip_, isHeldByEnd_ ? -reach_ : Vec2{}, kSlipPerMove);
    tool->setPosition(finger + slip_);
    return isHeldByEnd_ ? RubToCover::brushAt(finger) : farBrush;
}

}  // namespace wembleton
