/*
 * Plays out the serving of coffee: a tap on the pot fills the left cup, the pot turns round, and a
 * second tap fills the right cup and ends the level. What a tap does hangs on awaits_, which
 * pourInto clears as a pour starts and fillLeftCup sets again once the pot has turned. The rest
 * runs on timers counted from the tap, so the delays in pourInto and its two callers have to
 * agree.
 */
#include "levels/popcorn_coffee_cupcake/coffee/coffee_serving.h"

namespace wembleton {
namespace {

constexpr int kPotZ = 5;
constexpr int kCupZ = 20;
constexpr int kSteamZ = 50;

constexpr float kPotScale = 0.9f;
/// The pot hangs at this angle, and tips by as much again to pour.
constexpr float kTilt = 25;

// Seconds from the tap.
constexpr float kCupFull = 1.3f;
constexpr float kCheer = 1.5f;

}  // namespace

void CoffeMakingView3::init() {
    initKitchen("CM3_Bg.png");
    Create_PlayArea();
    hintOverlay->ShowTapHintHand({317, 827}, 0, 0.4f);
}

void CoffeMakingView3::Create_PlayArea() {
    potCoffee = addPot({368, 873}, kPotZ);
    pot->setScale(-kPotScale, kPotScale);
    pot->setRotation(-kTilt);
    leftCup = addCup({224, 551}, {198, 627});
    rightCup = addCup({601, 558}, {575, 635});
    pourParticle = AddParticle(this, "CoffePourParti.plist", {232, 755}, {.z = kCupZ, .stopped = true});
}

CoffeMakingView3::Cup CoffeMakingView3::addCup(Vec2 position, Vec2 steamPosition) {
    Sprite* body = createSprite(this, "CM3_Cup1.png", position, kCupZ);
    Cup cup;
    cup.coffee = addLayer(body, "CM3_Cup2.png");
    cup.coffee->setScale(0);
    addLayer(body, "CM3_Cup3.png");
    // At -1 this layer is ordered below the coffee and Cup3, which both take the default z of 0.
    addLayer(body, "CM3_Cup4.png", -1);
    cup.steam = AddParticle(this, "SteamParticle.plist", steamPosition, {.z = kSteamZ, .stopped = true});
    cup.steam->setScale(0.5f);
    return cup;
}

void CoffeMakingView3::Start_Vocal() {
    say("Coffee is ready to serve.mp3");
}

void CoffeMakingView3::onTouchesBegan(Vec2 /*point*/) {
    if (!isTouched(pot)) return;
    if (awaits_ == Awaits::LeftCup) {
        fillLeftCup();
    } else if (awaits_ == Awaits::RightCup) {
        fillRightCup();
    }
}

void CoffeMakingView3::pourInto(const Cup& cup, float degrees, float shareLeft, Vec2 towardsSpout) {
    awaits_ = Awaits::Nothing;
    TapButtonSound();
    hintOverlay->HideHint();
    pot->run(rotateBy(0.3f, degrees), delay(1), rotateBy(0.3f, -degrees));
    potCoffee->run(delay(0.3f), scaleTo(1, shareLeft));
    // The coffee is a child of the pot, so the offset is mirrored with it: {50, 0} points left on
    // screen while the pot's x scale is -0.9.
    potCoffee->run(delay(0.3f), moveTo(1, pot->size().center() + towardsSpout));

    after(0.4f, [this] {
        playWorkSound("coffee pour in cup.mp3");
        pourParticle->restart();
    });
    after(kCupFull, [this, cup] {
        cup.coffee->setScale(1);
        cup.steam->restart();
        pourParticle->stop();
        stopWorkSound();
    });
}

void CoffeMakingView3::fillLeftCup() {
    pourInto(leftCup, -kTilt, 0.75f, {50, 0});
    burstAt({197, 635}, kCheer);
    after(2, [this] {
        pot->setScaleX(kPotScale);
        pot->setRotation(kTilt);
    });
    // Has to follow pourInto, which hides the hint.
    hintOverlay->ShowTapHintHand({436, 831}, 0, 2.5f);
    after(2.6f, [this] { awaits_ = Awaits::RightCup; });
}

void CoffeMakingView3::fillRightCup() {
    DisableTouch();
    pourParticle->setPosition({515, 758});
    pourParticle->setScaleX(-1);
    pourInto(rightCup, kTilt, 0, {180, 15});
    after(kCupFull, [this] {
        AddParticle(this, "PhaseCompleteParticle.plist", {IPAD_WIDTH / 2, IPAD_HEIGHT / 2},
                    {.z = kCelebrationZ, .removesItself = true});
    });
    burstAt({575, 638}, kCheer);
    pot->run(delay(2.1f), moveBy(0.5f, {-800, 0}));
    after(3.7f, [this] {
        EnableTouch();
        showLevelComplete();
    });
}

}  // namespace wembleton
