/*
 * Fills the cups by a cycle of two gestures: a drag that brings the bag over an empty cup, then a
 * tap on the bag that squeezes it. `cupUnderBag_` says which of the two a tap means: aimBag() sets
 * it during the drag and squeezeBag() clears it. After each squeeze the bag goes home, and once no
 * cup is empty the bag and the tray leave and the stage finishes.
 */
#include "levels/popcorn_coffee_cupcake/cupcake/filling.h"

#include <algorithm>

namespace wembleton::cupcake {
namespace {

constexpr std::array<Vec2, 2> kFillingRings{{{474, 387}, {720.25, 389.5}}};
constexpr Vec2 kBagHome{827.48, 563.7};
/// The top of the plunger's cap, where a thumb pushes, lies this far above the middle of the bag.
constexpr float kCapAboveMiddle = 63;
constexpr int kBagZ = 5;

}  // namespace

void Filling::create() {
    bag_ = createSprite(view(), "Cupcake_Injection_0.png", kBagHome + kOffStage, kBagZ);
    bag_->setRotation(45);
    const Vec2 middle = bag_->size().center();
    createSprite(bag_, "Cupcake_Injection_2.png", middle);
    plunger_ = createSprite(bag_, "Cupcake_Injection_3.png", middle);
    createSprite(bag_, "Cupcake_Injection_1.png", middle);
    plungerCap_ = createSprite(bag_, "Cupcake_Injection_4.png", middle);
}

void Filling::enter() {
    lockInput(2);
    bag_->run(
        delay(0.5f), ToolEntrySound, [this] { voice().playVocal("pour the mixture into the bowl.mp3"); },
        moveBy(1, -kOffStage), [this] { pointAtBag(); });
}

void Filling::tap() {
    if (areCupsFilled() || !isTouched(bag_)) return;
    TapButtonSound();
    if (cupUnderBag_) return squeezeBag();

    // The index comes from the cup's address, so this works only on references into the tray's own
    // array; a copy of a cup would give a meaningless place.
    ringCups(
        [this](const Cup& cup) { return cup.isFilled ? kParked : kFillingRings[&cup - tray().cups.data()]; });
    carry({.carried = bag_,
           .advance = [this] { return aimBag(); },
           .done = [this] { setBagOverCup(); },
           .abandoned = [this] { returnBag(); }});
}

bool Filling::aimBag() {
    // In the bag's own coordinates this is the middle of its lower edge, so it stays on the nozzle
    // although the bag is turned by 45 degrees.
    const Vec2 nozzle{bag_->width() / 2, 0};
    for (Cup& cup : tray().cups) {
        if (cup.isFilled) continue;
        // With the finger on the ring, the nozzle is already past the cup.
        if (isTapped(bag_, cup.cake, nozzle) || isTouched(cup.cake)) cupUnderBag_ = &cup;
    }
    return cupUnderBag_ != nullptr;
}

void Filling::setBagOverCup() {
    lockInput(0.2f);
    PutSound();
    const Sprite* cake = cupUnderBag_->cake;
    // For a bag 200 high the reach is 100, which puts the bag 75 to the right of the cake's point
    // and 55 above it.
    const float reach = bag_->height() / 2;
    bag_->setPosition(inView(cake, cake->position()) + Vec2{reach - 25, reach - 45});

    // The thumb starts on the cap and pushes it down the bag.
    constexpr Vec2 kPush{-50, -50};
    const Vec2 cap = inView(bag_, bag_->size().center() + Vec2{0, kCapAboveMiddle});
    hints().showHand(cap, forever(moveBy(1, kPush), moveBy(0, -kPush)));
}

void Filling::returnBag() {
    showExitButton();
    lockInput(0.5f);
    ToolBackSound();
    hints().park();
    bag_->run(moveTo(0.45f, kBagHome), [this] {
        if (!areCupsFilled()) pointAtBag();
    });
}

void Filling::pointAtBag() {
    // The near cup first: on its way to the far one the nozzle would stop over it.
    for (std::size_t cup = tray().cups.size(); cup-- > 0;) {
        if (!tray().cups[cup].isFilled) return hints().slideHand(kBagHome, kFillingRings[cup]);
    }
}

void Filling::squeezeBag() {
    lockInput(2);
    hints().park();
    // Cleared at once, so that the next tap on the bag picks it up again instead of squeezing. The
    // local copy keeps the cup for the callback.
    Cup* cup = std::exchange(cupUnderBag_, nullptr);
    cup->isFilled = true;
    cup->cake->run(together(scaleTo(1, 1), moveBy(1, {0, 50})));

    constexpr Vec2 kStroke{0, -35};
    audio().playEffect("Mixture push in mold.mp3");
    plungerCap_->run(moveBy(1, kStroke));
    plunger_->run(moveBy(1, kStroke), [this, cup] {
        celebrateOn(cup->holder, 0);
        returnBag();
    });

    if (!areCupsFilled()) return voice().playVocal("add some more mixture into the other bowl.mp3");
    // The stroke takes 1 second and the way home 0.45, so the bag is back at 1.45, just before
    // this exit starts from there.
    bag_->run(delay(1.5f), moveBy(0.5f, kOffStage));
    tray().sprite->run(delay(1.5f), moveBy(0.5f, {0, -2000}), [this] { finish(); });
}

bool Filling::areCupsFilled() const {
    return std::ranges::all_of(tray().cups, &Cup::isFilled);
}

}  // namespace wembleton::cupcake
