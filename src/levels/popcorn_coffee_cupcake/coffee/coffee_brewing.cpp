/*
 * Plays through emptying a bowl into the pot and then switching the stove on and off. awaits_ is
 * the gate for touches: it goes from Bowl to SwitchOn to SwitchOff, and drops to Nothing in
 * between while the animations play. Timers open the gate again, so their delays have to fit the
 * animations that they wait for. Switching off leads on to CoffeMakingView3.
 */
#include "levels/popcorn_coffee_cupcake/coffee/coffee_brewing.h"

#include "levels/popcorn_coffee_cupcake/coffee/coffee_serving.h"

namespace wembleton {
namespace {

constexpr int kBowlZ = 20;
constexpr Vec2 kBowlHome{592, 478};
constexpr Vec2 kBowlAboveFinger{0, 70};
constexpr Vec2 kHintStart{554, 456};
constexpr Vec2 kHintEnd{343, 713};
constexpr Vec2 kRing{535, 823};
constexpr Vec2 kDropPoint{557, 851};
constexpr float kPourSeconds = 2.5f;

/// In the pot's space.
constexpr Vec2 kBurner{344, 20};
constexpr Vec2 kSwitchHint{425, 236};
constexpr float kShortestBrew = 3;

// Each picture is named for what a tap on it does, not for the state that it shows.
constexpr const char* kSwitchWhileOff = "CM2_Machineon2.png";
constexpr const char* kSwitchWhileOn = "CM2_Machineoff2.png";

}  // namespace

// Set-up

void CoffeMakingView2::init() {
    initKitchen("CM2_Bg.png");
    Create_PlayArea();
    showCarryHint();
}

void CoffeMakingView2::Create_PlayArea() {
    addBowl();
    addStove();
}

void CoffeMakingView2::addBowl() {
    transferBowl = createSprite(this, "CM2_Bowl1.png", kBowlHome, kBowlZ);
    bowlLiquid = createSprite(transferBowl, "CM2_Bowl2.png", {104, 89});
    bowlLiquid->setAnchor({0.3f, 0.5f});
    addLayer(transferBowl, "CM2_Bowl3.png");
    pourFlow = createSprite(transferBowl, "CM2_FLow.png", {-17, 105});
    pourFlow->setRotation(50);
    pourFlow->hide();
    bowlShadow_ = createSprite(transferBowl, "CM1_shadow.png", {transferBowl->width() / 2, 15}, -1);
}

void CoffeMakingView2::addStove() {
    potCoffee = addPot({331, 561}, 0);
    // The pot looks empty until pourIntoPot scales its coffee up.
    potCoffee->setScale(0);
    // Both burner pictures lie in the same spot, so the switch only has to cross-fade them.
    burnerOn = createSprite(pot, "CM2_Stove5.png", kBurner, -1);
    burnerOn->setOpacity(0);
    burnerOff = createSprite(pot, "CM2_Stove4.png", kBurner, -1);
    createSprite(pot, "CM2_StoveShadow.png", {128, 31}, -1);
    steam = AddParticle(this, "SteamParticle.plist", {410, 576}, {.stopped = true});
    stoveSwitch = createSprite(this, kSwitchWhileOff, {426, 222});
}

void CoffeMakingView2::Start_Vocal() {
    say("Transfer this mixture into the coffee maker.mp3");
}

void CoffeMakingView2::onTouchesBegan(Vec2 /*point*/) {
    // awaits_ stays at Bowl during the drag, so isDragging() keeps a second touch from starting
    // another.
    if (awaits_ == Awaits::Bowl && !isDragging() && isTouched(transferBowl)) {
        pickUpBowl();
    } else if (awaits_ == Awaits::SwitchOn && isTouched(stoveSwitch)) {
        switchOn();
    } else if (awaits_ == Awaits::SwitchOff && isTouched(stoveSwitch)) {
        switchOff();
    }
}

// The bowl

void CoffeMakingView2::showCarryHint() {
    hintOverlay->OneWayHintAnimation(0.4f, kHintStart, kHintEnd, HintAnimation::kForever, 1);
}

void CoffeMakingView2::pickUpBowl() {
    TapButtonSound();
    hintOverlay->HideHint();
    bowlShadow_->hide();
    ringOverlay_->RoundHint(kRing, 0);
    beginDrag({.advance = [this] { return carryBowl(); },
               .done = [this] { pourIntoPot(); },
               .panelBackAtLift = true,
               .abandoned = [this] { returnBowl(); },
               .keepsPanelUntilMoved = true});
}

// Ends the drag as soon as the bowl's box covers the drop point or the finger reaches the end of
// the hint. Until then the bowl rides 70 points above the finger.
bool CoffeMakingView2::carryBowl() {
    transferBowl->setPosition(touchPoint + kBowlAboveFinger);
    // The hand stops over the pot, well short of the ring.
    return transferBowl->box().contains(kDropPoint) || isFingerOn(kHintEnd);
}

// awaits_ is still Bowl here, so the bowl can be taken again.
void CoffeMakingView2::returnBowl() {
    ringOverlay_->HideRoundHint();
    showCarryHint();
    Touch_Method(kReturnLock);
    transferBowl->run(moveTo(kReturnSeconds, kBowlHome), [this] { bowlShadow_->show(); });
}

void CoffeMakingView2::pourIntoPot() {
    ringOverlay_->HideRoundHint();
    awaits_ = Awaits::Nothing;
    Touch_Method(kPourSeconds);

    const auto startFlow = [this] {
        playWorkSound("coffee pour.mp3");
        pourFlow->run(appear(), delay(0.85f), vanish());
        // The liquid shrinks towards the side where the flow is, while the coffee in the pot grows
        // over the same second.
        bowlLiquid->run(scaleTo(1, 0));
        bowlLiquid->run(moveBy(1, {-75, 38}));
        potCoffee->run(scaleTo(1, 1));
    };
    transferBowl->run(rotateTo(0.3f, -50));
    // The flow starts at 0.3 seconds, once the bowl is in place. The bowl then waits 1.5 seconds
    // and has slid away by 2.3, inside the 2.5 of kPourSeconds.
    transferBowl->run(moveTo(0.3f, {560, 782}), startFlow, delay(1.5f), moveBy(0.5f, {500, 0}));

    burstAt({401, 603}, 1.5f);
    sayAfter(2, "Switch it on.mp3");
    hintOverlay->ShowTapHintHand(kSwitchHint, 0, kPourSeconds);
    after(kPourSeconds, [this] { awaits_ = Awaits::SwitchOn; });
}

// The stove

void CoffeMakingView2::pressSwitch(std::string_view picture) {
    // Closes the gate at once, so a double tap counts as one press; switchOn reopens it later for
    // the next press.
    awaits_ = Awaits::Nothing;
    TapEffect(stoveSwitch);
    audio().playEffect("stove on off.mp3");
    hintOverlay->HideHint();
    stoveSwitch->setPicture(picture);
}

void CoffeMakingView2::switchOn() {
    pressSwitch(kSwitchWhileOn);
    gas_.play("Gas stove sound.mp3");
    burnerOn->run(fadeIn(2));
    burnerOff->run(fadeOut(2));
    after(1.2f, [this] {
        steam->restart();
        // Spoken 3.2 seconds after the press (1.2 and then 2), just after kShortestBrew lets the
        // switch react at 3.
        sayAfter(2, "Switch off.mp3");
    });
    hintOverlay->ShowTapHintHand(kSwitchHint, 0, 2);
    after(kShortestBrew, [this] { awaits_ = Awaits::SwitchOff; });
}

void CoffeMakingView2::switchOff() {
    pressSwitch(kSwitchWhileOff);
    gas_.stop();
    burnerOn->run(fadeOut(1));
    burnerOff->run(fadeIn(1));
    // Leaves time for the one-second fades before the view changes. awaits_ stays at Nothing, so
    // onTouchesBegan ignores touches meanwhile.
    after(2.5f, [] { goTo<CoffeMakingView3>(); });
}

}  // namespace wembleton
