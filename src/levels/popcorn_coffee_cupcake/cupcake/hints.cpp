/*
 * Keeps one hand and two rings on the view and moves them about instead of making new ones. What
 * shows the hand or a ring parks the others first, so a new hint replaces the old one and callers
 * need not clear it.
 */
#include "levels/popcorn_coffee_cupcake/cupcake/hints.h"

#include "framework/hints/hint_animation.h"

namespace wembleton::cupcake {
namespace {

/// The picture is white, and would be lost against the tiles and the cream.
constexpr Color kRingColor{255, 217, 61};

}  // namespace

void Hints::create(Node* view) {
    hand_ = createSprite(view, "Common_Indication_Hand.png", kParked, kHandZ);
    hand_->setAnchor({0.1f, 0.9f});
    for (Sprite*& ring : rings_) {
        ring = createSprite(view, "Common_Indication_Round.png", kParked, kRingZ);
        ring->setTint(kRingColor);
        ring->run(beckon());
    }
}

Action Hints::beckon() {
    return pulse(0.3f, 0.8f);
}

void Hints::park() {
    stopAndPark(hand_);
    // The rings are moved away but not stopped: their pulse is started once, in create(), and
    // nothing here would start it again.
    for (Sprite* ring : rings_) wembleton::park(ring);
}

void Hints::showHand(Vec2 place, Action motion, int z) {
    park();
    hand_->setPosition(place);
    hand_->setScale(1);
    hand_->setRotation(0);
    // A slide may have been stopped while the hand was unseen.
    hand_->setOpacity(255);
    hand_->setZ(z);
    hand_->run(std::move(motion));
}

void Hints::slideHand(Vec2 from, Vec2 to, std::optional<Vec2> via) {
    const Action carry = via ? sequence(moveTo(0.6f, *via), moveTo(0.6f, to)) : moveTo(1, to);
    // The hand jumps back to the start while it is faded out. A direct slide repeats every 1.7
    // seconds, one with `via` every 1.9.
    showHand(from, forever(placeAt(from), fadeIn(0), carry, delay(0.3f), fadeOut(0), delay(0.4f)));
}

void Hints::turnHand(float degrees) {
    hand_->setRotation(degrees);
}

void Hints::pointAtButton(const Sprite* button, float degrees) {
    showHand(button->position(), beckon(), kOverButtonsZ);
    turnHand(degrees);
}

void Hints::showRing(Vec2 place) {
    park();
    rings_[0]->setPosition(place);
}

void Hints::showRingAndHand(Vec2 place) {
    showHand(place, sequence(fadeOut(0), delay(HintAnimation::kIdleHintWait), fadeIn(0), beckon()));
    // Placed after showHand(), which parks the rings.
    rings_[0]->setPosition(place);
}

void Hints::ringCups(const Tray& tray, const std::function<Vec2(const Cup&)>& placeFor) {
    park();
    for (std::size_t cup = 0; cup < tray.cups.size(); ++cup)
        rings_[cup]->setPosition(placeFor(tray.cups[cup]));
}

}  // namespace wembleton::cupcake
