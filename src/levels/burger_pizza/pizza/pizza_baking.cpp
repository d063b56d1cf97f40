/*
 * Takes the pizza through the oven, one tap at a time. `stage_` says what the next tap has to hit,
 * and the routine that answers sets the new stage at once, so the same tap does not count twice.
 * The baking runs by itself: `closeDoor` leads after a second to `bake`, and the end of the glow's
 * fade calls `ringBell`. The stage stays at `DoorClosed` until the child opens the door.
 */
#include "levels/burger_pizza/pizza/pizza_baking.h"

#include "levels/burger_pizza/pizza/pizza_cutting.h"

namespace wembleton {
namespace {

constexpr Vec2 kPaddleOutside{474, 170};
constexpr Vec2 kPaddleInside{505, 315};
constexpr float kScaleInside = 0.55f;
constexpr Vec2 kPizzaOnPaddle{398, 183};
constexpr Vec2 kSmokeSource{535, 248};

// The handle moves when the door's picture changes, so the open and the closed door have touch
// areas of their own. The hints at {540, 140} and {546, 555} have to stay inside them.
constexpr Rect kOpenHandle{396, 122, 280, 35};
constexpr Rect kClosedHandle{424, 536, 227, 35};
constexpr const char* kOpenDoor = "Burgerview4_Door1.png";
constexpr const char* kBouncingDoor = "Burgerview4_Door1_1.png";

constexpr float kWarmUpSeconds = 1;
constexpr float kBakingSeconds = 4;

constexpr int kClosedDoorZ = 1;
constexpr int kLeavingPaddleZ = 2;

}  // namespace

PizzaView3::PizzaView3() : PizzaStep("Burgerview4_Bg.png") {}

void PizzaView3::Create_PlayArea() {
    createSprite(this, "Burgerview4_Oven1.png", {540, 265});
    glow_ = createSprite(this, "Burgerview4_Oven2.png", {540, 342});
    glow_->setOpacity(0);
    bakingSmoke_ = AddParticle(this, "SmokeParticle.plist", kSmokeSource, {.stopped = true});
    door_ = createSprite(this, kOpenDoor, {540, 210});

    paddle_ = createSprite(this, "Pizza3_PizzaObj2.png", kPaddleOutside);
    createSprite(paddle_, "Pizza3_PizzaObj1.png", {394, 136}, -1);
    createSprite(paddle_, "Pizza3_PizzaObj4.png", kPizzaOnPaddle);
    // Both pizzas are children of the paddle, so they slide and shrink with it and stay aligned
    // while one gives way to the other.
    rawPizza_ = createSprite(paddle_, "Pizza3_PizzaObj3.png", kPizzaOnPaddle);

    openingSmoke_ = AddParticle(this, "SmokeAfterGrill.plist", kSmokeSource, {.z = 5, .stopped = true});
    hints_->ShowHandTappedHint(1, {280, 190});
}

void PizzaView3::Start_Vocal() {
    say("Now let it bake in the Owen.mp3");
}

void PizzaView3::onPress() {
    if (stage_ == Stage::Outside && isTouched(paddle_)) {
        slidePizzaIn();
    } else if (stage_ == Stage::InOven && kOpenHandle.contains(touchPoint)) {
        closeDoor();
    } else if (stage_ == Stage::DoorClosed && kClosedHandle.contains(touchPoint)) {
        openDoor();
    }
}

void PizzaView3::slidePizzaIn() {
    stage_ = Stage::InOven;
    TapSound();
    Touch_Method(2);
    paddle_->run(together(scaleTo(1, kScaleInside), moveTo(1, kPaddleInside)));
    run(delay(0.8f), startSound("tray put in oven.mp3"));
    AddParticleWithDelay(this, kPaddleInside, 1.2f);
    hints_->HideHint();
    hints_->ShowHandTappedHint(2, {540, 140});
}

void PizzaView3::closeDoor() {
    stage_ = Stage::DoorClosed;
    TapSound();
    // 1 + 4 + 0.5 = 5.5 seconds, half a second longer than it takes to reach the bell, so the door
    // cannot be opened on a half-baked pizza.
    Touch_Method(kWarmUpSeconds + kBakingSeconds + 0.5f);
    hints_->HideHint();
    audio().playEffect("oven close.mp3");
    hum_.play("oven run sound.mp3");

    door_->setZ(kClosedDoorZ);
    door_->run(ImageChanges({"Burgerview4_Door2.png", "Burgerview4_Door.png"}, 0.1f));
    AddParticleWithDelay(this, kPaddleInside, 0.5f);
    after(kWarmUpSeconds, [this] { bake(); });
}

void PizzaView3::bake() {
    bakingSmoke_->restart();
    rawPizza_->run(fadeOut(kBakingSeconds));
    glow_->run(fadeIn(kBakingSeconds), [this] { ringBell(); });
}

void PizzaView3::ringBell() {
    AddParticleWithDelay(this, kPaddleInside, 0);
    // Has to come before the bell, which it would otherwise cut off.
    audio().stopAllEffects();
    audio().playEffect("oven time finish bell.mp3");
    say("get it out.mp3");
    hints_->ShowHandTappedHint(1, {546, 555});
}

void PizzaView3::openDoor() {
    stage_ = Stage::Opened;
    hints_->HideHint();
    audio().stopAllEffects();
    audio().playEffect("oven open.mp3");
    door_->run(ImageChanges({kBouncingDoor, kOpenDoor, kBouncingDoor, kOpenDoor}, 0.05f));
    openingSmoke_->restart();

    // `closeDoor` raised the door to layer 1, so the paddle needs a higher one to come out in
    // front of it.
    paddle_->setZ(kLeavingPaddleZ);
    paddle_->run(delay(1), together(scaleTo(1, 1), moveTo(1, kPaddleOutside)));
    AddParticleWithDelay(this, {512, 384}, 2);
    after(4, [] { goTo<PizzaView4>(); });
}

}  // namespace wembleton
