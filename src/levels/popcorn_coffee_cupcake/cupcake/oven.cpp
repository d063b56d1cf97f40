// The third stage: eight taps, in a fixed order, bake the cupcakes.

#include "framework/nodes/celebration.h"
#include "levels/popcorn_coffee_cupcake/cupcake/cupcake_view.h"

namespace wembleton {
namespace {

constexpr int kOvenZ = 5;
constexpr int kTrayInOvenZ = 1;
constexpr int kTrayInFrontZ = 10;

constexpr Vec2 kTrayBeforeOven{550.25, 170};
constexpr Vec2 kTrayInOven{522.75, 367};

constexpr const char* kDoorPictures = "Cupcake_Oven_5_%d.png";
constexpr float kDoorFrameSeconds = 0.1f;
constexpr float kKnobSeconds = 0.4f;

struct PartLayout {
    const char* picture;
    Vec2 position;
    int z;
};
constexpr std::array<PartLayout, 7> kParts{{
    {"Cupcake_Oven_1_0.png", {520, 475}, 1},
    {"Cupcake_Oven_2_0.png", {391.26, 709.47}, 2},
    {"Cupcake_Oven_3_0.png", {468.13, 707.47}, 3},
    {"Cupcake_Oven_4_0.png", {510, 402.02}, 4},
    {"Cupcake_Oven_5_0.png", {544, 311.01}, 5},
    {"Cupcake_Oven_6_0.png", {310, 500.03}, 6},
    {"Cupcake_Oven_6_0.png", {730, 500.03}, 5},
}};

}  // namespace

void CupCakeView::createOvanView() {
    ovenLayer = addChild(make<Layer>(), kOvenZ);
    ovenLayer->setPosition(kOffStage);
    createSprite(ovenLayer, "Cupcake_bg_ovan.png", {542.75, 382}, 1);
    for (int part = 0; part < kPartCount; ++part) {
        ovenParts[part] =
            createSprite(ovenLayer, kParts[part].picture, kParts[part].position, kParts[part].z);
    }
    ovenParts[kDisplay]->setOpacity(0);
}

void CupCakeView::setOvanView() {
    stage_ = Stage::Oven;
    Touch_Method(1.5f);
    ovenLayer->addChild(tray, kTrayInFrontZ);
    tray->setPosition({kTrayBeforeOven.x, -500 - HeightAdjust});
    trayBack->setOpacity(0);
    ovenLayer->setPosition({0, 0});
    ringOvenPart(kOpenButton);
    playVocal("press the open button to open the door.mp3");
}

void CupCakeView::tapOven() {
    const struct {
        const Node* target;
        /// Long enough for the next target to be ready.
        float lockSeconds;
        void (CupCakeView::*react)();
    } steps[] = {
        {ovenParts[kOpenButton], 1, &CupCakeView::openDoor},
        {tray, 1, &CupCakeView::loadTray},
        {ovenParts[kCloseButton], 1, &CupCakeView::closeDoor},
        {ovenParts[kHeatKnob], 0.5f, &CupCakeView::setTemperature},
        {ovenParts[kTimerKnob], 6, &CupCakeView::bake},
        {ovenParts[kTimerKnob], 0.5f, &CupCakeView::turnTimerBack},
        {ovenParts[kHeatKnob], 1, &CupCakeView::turnTemperatureBack},
        {ovenParts[kOpenButton], 1, &CupCakeView::takeTrayOut},
    };
    if (ovenStep_ == std::size(steps) || !isTouched(steps[ovenStep_].target)) return;

    const auto& step = steps[ovenStep_++];
    TapButtonSound();
    parkHints();
    Touch_Method(step.lockSeconds);
    (this->*step.react)();
}

// What several steps do

void CupCakeView::ringOvenPart(OvenPart part) {
    showRing(ovenParts[part]->position());
}

void CupCakeView::swingDoorOpen(Callback opened) {
    audio().playEffect("Oven on-off.mp3");
    audio().playEffect("Oven open.mp3");
    ovenParts[kDoor]->run(playFrames(kDoorFrameSeconds, numberedRange(kDoorPictures, 1, 3)),
                          std::move(opened));
}

void CupCakeView::turnKnob(OvenPart knob, Action turn, Callback turned) {
    audio().playEffect("Oven button turn.mp3");
    ovenParts[knob]->run(std::move(turn), std::move(turned));
}

void CupCakeView::showBaking(int stage) {
    for (const Cup& cup : cupSlots) cup.cake->setPicture(numbered("Cupcake_CakeBaking_%d.png", stage));
}

// The steps

void CupCakeView::openDoor() {
    ovenParts[kOpenButton]->setPicture("Cupcake_Oven_2_1.png");
    ovenParts[kCloseButton]->setPicture("Cupcake_Oven_3_1.png");
    swingDoorOpen([this] {
        playVocal("place the cup cake inside the oven.mp3");
        tray->run(moveTo(0.5f, kTrayBeforeOven), [this] {
            constexpr Vec2 kLift{0, 150};
            showHand(kTrayBeforeOven + Vec2{0, 50}, forever(moveBy(1, kLift), moveBy(0, -kLift)));
        });
    });
}

void CupCakeView::loadTray() {
    tray->run(together(moveTo(0.5f, kTrayInOven), scaleTo(0.5f, 0.5f)), ZorderLocal(kTrayInOvenZ), [this] {
        ringOvenPart(kCloseButton);
        playVocal("close the door by pressing the close button.mp3");
    });
}

void CupCakeView::closeDoor() {
    audio().playEffect("Oven on-off.mp3");
    audio().playEffect("Oven close.mp3");
    for (const OvenPart button : {kOpenButton, kCloseButton})
        ovenParts[button]->setPicture(kParts[button].picture);
    ovenParts[kDoor]->run(playFrames(kDoorFrameSeconds, numberedRange(kDoorPictures, 2, 0)), [this] {
        ringOvenPart(kHeatKnob);
        playVocal("set the temperature.mp3");
    });
}

void CupCakeView::setTemperature() {
    turnKnob(kHeatKnob, rotateBy(kKnobSeconds, randomFloat(30, 90)), [this] {
        ringOvenPart(kTimerKnob);
        playVocal("set the timer.mp3");
    });
}

void CupCakeView::bake() {
    turnKnob(kTimerKnob, rotateBy(kKnobSeconds, randomFloat(40, 90)), [] {});

    constexpr int kDim = 150;
    const auto cakes = [this](int stage) { return [this, stage] { showBaking(stage); }; };
    const auto announce = [this] {
        playVocal("looks like the cup cakes are ready let's nill the temperature and the timer.mp3");
    };
    ovenParts[kDisplay]->run(delay(0.5f), startSound("Oven sound.mp3"), fadeIn(1),            //
                             showPicture("Cupcake_Oven_4_1.png"), cakes(2), fadeTo(1, kDim),  //
                             cakes(3), fadeIn(1),                                             //
                             showPicture("Cupcake_Oven_4_2.png"), cakes(4), fadeTo(1, kDim),  //
                             cakes(5), announce, fadeIn(1),                                   //
                             startSound("Oven time Finish.mp3"), [this] { ringOvenPart(kTimerKnob); });
}

void CupCakeView::turnTimerBack() {
    turnKnob(kTimerKnob, rotateTo(kKnobSeconds, 0), [this] { ringOvenPart(kHeatKnob); });
}

void CupCakeView::turnTemperatureBack() {
    turnKnob(kHeatKnob, rotateTo(kKnobSeconds, 0), [this] { ringOvenPart(kOpenButton); });
    playVocal("press the open button to take the cup cakes out.mp3");
    ovenParts[kDisplay]->run(fadeOut(0.5f));
}

void CupCakeView::takeTrayOut() {
    swingDoorOpen([this] {
        reparentInPlace(tray, this, kTrayInFrontZ);
        playVocal("wow they look yumiiiii.mp3");
        setParticle(this, {IPAD_WIDTH / 2, 200}, 0.6f, Burst::Small);
        tray->run(together(moveTo(0.5f, {IPAD_WIDTH / 2, 80}), scaleTo(0.5f, 1)), moveBy(0.5f, {0, -1000}),
                  [this] { setDecorationView(); });
    });
}

}  // namespace wembleton
