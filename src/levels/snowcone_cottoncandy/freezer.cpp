/*
 * Builds the freezer picture and runs one timed freezing. Switching on starts the hum, the frost,
 * the gauge and the tray's own change together, and a repeating check then reads the gauge. Once
 * the gauge passes the end of the window, the check stops the hum, the frost and the gauge and
 * calls the callback handed to switchOn, which must therefore be callable.
 */
#include "levels/snowcone_cottoncandy/freezer.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr const char* kSwitchSound = "cotton machine on off.mp3";
constexpr const char* kCheckTimer = "CheckCompletion";

constexpr float kPartScale = 0.9f;
constexpr float kFullBarSeconds = 5;
/// Between these percentages of the bar the ice is just right.
constexpr float kWindowStart = 55;
constexpr float kWindowEnd = 72;

}  // namespace

void Freezer::init() {
    const auto addPart = [this](int part, Vec2 position) {
        Sprite* sprite = createSprite(this, numbered("P1_FridgePart%d_0.png", part), position, 2 * part);
        sprite->setScale(kPartScale);
        return sprite;
    };
    createSprite(this, "ph4_ownsadowshadow.png", {471, 347})->setScale(1.2f);
    addPart(1, {348, 576});
    frost_ = addPart(2, {340, 581});
    frost_->setOpacity(0);
    tray_ = addChild(make<IceTray>(), frost_->z());
    tray_->setPosition({354, 541});
    tray_->setScale(0.8f);
    addPart(3, {347, 578});
    switch_ = addPart(4, kSwitchPlace);

    Sprite* gauge = createSprite(this, "P1_FridgeProgressPanel.png", {675, 569});
    freezeBar = gauge->add<ProgressBar>("P1_FridgeProgressData.png", FillFrom::Bottom);
    freezeBar->setPosition(gauge->size().center());
    windowMark = createSprite(this, "P1_RightSign.png", {681, 609});
    windowMark->setScale(0);
}

void Freezer::switchOn(Callback frozen) {
    frozen_ = std::move(frozen);
    audio().playEffect(kSwitchSound);
    hum_.play("Freezer Timer Bar.mp3");
    switch_->setPicture("P1_FridgePart4_1.png");
    frost_->run(fadeIn(kFullBarSeconds));
    // At an even pace the bar passes 55 after 2.75 seconds and 72 after 3.6, so the tray, which
    // needs 2.1 seconds, holds ice before the freezer stops.
    freezeBar->run(progressFromTo(kFullBarSeconds, 0, 100));
    tray_->freeze();
    scheduleEvery(kCheckTimer, 0, [this] { CheckCompletion(); });
}

void Freezer::CheckCompletion() {
    // The check goes on running between 55 and 72, so the flag keeps the voice from starting again
    // on each run.
    if (freezeBar->percent() > kWindowStart && !isWindowReached) {
        isWindowReached = true;
        audio().playEffect("switch it off.mp3");
        windowMark->setScale(0.1f);
    }
    if (freezeBar->percent() <= kWindowEnd) return;
    // Without this the check would go on finding the bar past the window and call frozen_ again.
    cancelTimer(kCheckTimer);
    audio().playEffect(kSwitchSound);
    hum_.stop();
    frost_->stopActions();
    freezeBar->stopActions();
    frozen_();
}

}  // namespace wembleton
