/*
 * Layers the stove and pan into the caller's view and takes the fat from butter to oil to a dry
 * pan. The owner calls switchOn(), melt() and startSizzling() in that order, then soakUpOil()
 * until it answers true, and switchOff() at the end. The oil's opacity is both what the child sees
 * and the count of what is left, so nothing else may change it during the stirring.
 */
#include "levels/burger_pizza/burger/frying_pan.h"

namespace wembleton {
namespace {

constexpr const char* kLampOff = "BGR2_Btn2.png";
constexpr const char* kLampOn = "BGR2_Btn2_1.png";
constexpr Vec2 kPanPlace{456, 594};
constexpr Vec2 kSmokePlace{375, 500};
constexpr int kSmokeZ = 50;
constexpr int kSpatterZ = 111;
constexpr float kMeltSeconds = 3.5f;
/// The oil's opacity is how much of it is left.
constexpr int kLastOfTheOil = 4;

/// In the oil's own space.
constexpr Vec2 kOilBubbleSpots[] = {
    {46, 252},  {68, 264},  {92, 276},  {123, 287}, {179, 301}, {200, 304}, {246, 311}, {282, 312},
    {339, 307}, {359, 299}, {399, 291}, {436, 271}, {476, 256}, {501, 208}, {510, 191}, {519, 168},
    {490, 115}, {473, 94},  {468, 79},  {391, 47},  {374, 43},  {341, 35},  {28, 174},  {57, 181},
    {131, 237}, {205, 255}, {267, 264}, {340, 263}, {409, 216},
};

Sprite* addFlickering(Node* view, const char* frames, int count, Vec2 position, float scale, int z) {
    Sprite* sprite = createSprite(view, numbered(frames, 1), position, z);
    sprite->setScale(scale);
    sprite->run(frameLoop(0.1f, numberedRange(frames, 1, count)));
    return sprite;
}

}  // namespace

// Keeps plain pointers to the view and the sprites in it, so the pan must not be used once the
// view is gone.
FryingPan::FryingPan(Node* view) : view_(view) {
    createSprite(view, "BGR2_Machine.png", {436, 506});
    flame_ = addFlickering(view, "Bg2_GasFlame%d.png", 6, {375, 518}, 0.6f, 0);
    flame_->setOpacity(0);
    createSprite(view, "BGR2_Pan.png", kPanPlace);
    switch_ = createSprite(view, "BGR2_OnOffBtn.png", {386, 400});
    createSprite(view, "BGR2_Btn1.png", {338, 399});
    lamp_ = createSprite(view, kLampOff, {432, 399});
    addFat();
    rim_ = createSprite(view, "BGR2_PanUp.png", kPanPlace, kContentsZ);

    smoke_ = AddParticle(view, "FryPan_Smoke.plist", kSmokePlace, {.z = kSmokeZ, .stopped = true});
    smoke_->setScale(0.5f);
    steam_ =
        AddParticle(view, "FryPanSteamParticleNEW.plist", {372, 587}, {.z = kContentsZ, .stopped = true});
}

void FryingPan::addFat() {
    // Scale 0 keeps the pool out of sight until melt() grows it. The oil is hidden by opacity
    // instead, the value that soakUpOil() counts down.
    pool_ = addFlickering(view_, "Bg2_ButterAnim%d.png", 2, kPoolPlace, 0, kContentsZ);
    butterBubbles_ = AddParticle(pool_, "FryPanBubble.plist", {154, 101});
    butterBubbles_->setScale(0.5f);

    oil_ = addFlickering(view_, "Bg2_Oil2Anim%d.png", 2, kOilPlace, 0.55f, kContentsZ);
    oil_->setOpacity(0);
    for (const Vec2 spot : kOilBubbleSpots) {
        oilBubbles_.push_back(
            AddParticle(oil_, "FryPanOilBubbleFastSmallBunchCorner.plist", spot, {.stopped = true}));
    }
}

void FryingPan::switchOn(Callback hot) {
    audio().playEffect("stove on off.mp3");
    stoveSound_.play("stove sound.mp3");
    // The press takes 1 second and the flame 2 more, so `hot` runs about 3 seconds after the call.
    switch_->run(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1), [this, hot = std::move(hot)] {
        steam_->restart();
        lamp_->setPicture(kLampOn);
        flame_->run(fadeIn(2), hot);
    });
}

void FryingPan::switchOff() {
    lamp_->setPicture(kLampOff);
    flame_->run(fadeOut(1.5f));
    stoveSound_.stop();
    sizzleSound_.stop();
}

void FryingPan::melt(Node* butter, Callback melted) {
    constexpr float kDrift = 0.8f;
    audio().playEffect("butter boil in pan.mp3");
    smoke_->after(2, [this] { smoke_->restart(); });
    butter->run(delay(1), scaleTo(kMeltSeconds, 0));
    // Runs alongside the shrinking. A round does not end where it began but 5 to the left and 5
    // up, so after both rounds, 6.4 seconds, the block is off by {-10, 10}.
    butter->run(repeat(2, moveBy(kDrift, {5, 5}), moveBy(kDrift, {-10, -5}), moveBy(kDrift, {10, 0}),
                       moveBy(kDrift, {-10, 5})));
    // `melted` runs 3.6 seconds in, just before the change to oil, which takes 2 seconds more.
    pool_->run(delay(0.1f), scaleTo(kMeltSeconds, 0.6f), std::move(melted), [this] { turnButterToOil(); });
}

void FryingPan::turnButterToOil() {
    pool_->run(fadeOut(2));
    oil_->run(fadeIn(2));
    butterBubbles_->stop();
    for (ParticleSystem* bubbles : oilBubbles_) bubbles->restart();
}

void FryingPan::startSizzling() {
    sizzleSound_.play("sizzle sound.mp3");
    AddParticle(view_, "PastaFryParticleOnce.plist", kSmokePlace, {.z = kSpatterZ});
}

// One call takes one unit of opacity. Starting from 255, the 251st call reaches 4 and answers
// true; the faint rest is then cleared at once.
bool FryingPan::soakUpOil() {
    oil_->setOpacity(oil_->opacity() - 1);
    if (oil_->opacity() > kLastOfTheOil) return false;

    oil_->setOpacity(0);
    for (ParticleSystem* bubbles : oilBubbles_) bubbles->stop();
    // The spatula goes in below the pan's contents, where the rim would cover its handle.
    rim_->hide();
    return true;
}

}  // namespace wembleton
