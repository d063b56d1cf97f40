/*
 * Shows one hint at a time with two sprites that live as long as the node. Every show method
 * starts with clear, which stops the hand's old actions so that a delayed or looping hint cannot
 * run on into the new one.
 */
#include "levels/snowcone_cottoncandy/crusher_hints.h"

#include "framework/toolkit.h"

namespace wembleton {

void CrusherHints::init() {
    arrowHint = createSprite(this, "ArrowIndication.png", {});
    // Started once and left running; clear merely hides the arrow, so showArrow has nothing to
    // restart.
    arrowHint->run(pulse(0.3f, 0.8f));
    tapHand = createSprite(this, "Common_Indication_Hand.png", {});
    // Puts the hand's top left corner, not its middle, on the point.
    tapHand->setAnchor({0, 1});
    clear();
}

void CrusherHints::showTap(Vec2 point, float wait) {
    clear();
    tapHand->setPosition(point);
    tapHand->run(delay(wait), appear(), pulse(0.3f, 0.9f));
}

void CrusherHints::showDrag(Vec2 from, Vec2 to, float wait) {
    clear();
    tapHand->run(delay(wait), appear(), forever(placeAt(from), moveTo(1.6f, to)));
}

void CrusherHints::showSwipe(Vec2 from, Vec2 to, float wait) {
    clear();
    tapHand->run(delay(wait), forever(delay(0.5f), appear(), placeAt(from), moveTo(0.5f, to), vanish()));
}

void CrusherHints::showArrow(Vec2 point) {
    clear();
    arrowHint->setPosition(point);
    arrowHint->show();
}

void CrusherHints::clear() {
    arrowHint->hide();
    tapHand->stopActions();
    tapHand->hide();
}

bool CrusherHints::isAtArrow(Vec2 point) const {
    constexpr Vec2 kUnderTip{0, -40};
    const Rect arrow = Rect::around(arrowHint->position(), arrowHint->size());
    // Shifting the point up by 40 is the same as testing a second box 40 below the arrow.
    return arrow.contains(point) || arrow.contains(point - kUnderTip);
}

}  // namespace wembleton
