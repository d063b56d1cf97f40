/*
 * Runs the baking as a list of eight steps, each bound to the one node that answers a tap. tap()
 * checks the current node, moves `step_` on, locks the input and calls the step, whose animation
 * ends by pointing at the next node. From enter() until takeTrayOut() the tray is a child of the
 * oven's layer, so its places and its z are counted among the oven's parts. The stage finishes
 * when the tray has left the screen again.
 */
#include "levels/popcorn_coffee_cupcake/cupcake/oven.h"

#include "framework/nodes/celebration.h"

namespace wembleton::cupcake {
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
// In the order of the `Part` enum, which create() uses as the index; closeDoor() also looks up the
// buttons' first pictures here. Both knobs share one picture.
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

void Oven::create() {
    layer_ = view()->addChild(make<Layer>(), kOvenZ);
    layer_->setPosition(kOffStage);
    createSprite(layer_, "Cupcake_bg_ovan.png", {542.75, 382}, 1);
    for (int part = 0; part < kPartCount; ++part) {
        parts_[part] = createSprite(layer_, kParts[part].picture, kParts[part].position, kParts[part].z);
    }
    // The display stays unseen until bake() fades it in.
    parts_[kDisplay]->setOpacity(0);
}

void Oven::enter() {
    lockInput(1.5f);
    Sprite* plate = tray().sprite;
    layer_->addChild(plate, kTrayInFrontZ);
    // The tray waits below the screen, already in line with its place before the oven, so
    // openDoor() only has to raise it.
    plate->setPosition({kTrayBeforeOven.x, -500 - HeightAdjust});
    tray().back->setOpacity(0);
    layer_->setPosition({0, 0});
    ringPart(kOpenButton);
    voice().playVocal("press the open button to open the door.mp3");
}

void Oven::tap() {
    const struct {
        const Node* target;
        /// Long enough for the next target to be ready.
        float lockSeconds;
        void (Oven::*react)();
    } steps[] = {
        {parts_[kOpenButton], 1, &Oven::openDoor},
        {tray().sprite, 1, &Oven::loadTray},
        {parts_[kCloseButton], 1, &Oven::closeDoor},
        {parts_[kHeatKnob], 0.5f, &Oven::setTemperature},
        {parts_[kTimerKnob], 6, &Oven::bake},
        {parts_[kTimerKnob], 0.5f, &Oven::turnTimerBack},
        {parts_[kHeatKnob], 1, &Oven::turnTemperatureBack},
        {parts_[kOpenButton], 1, &Oven::takeTrayOut},
    };
    // A touch on anything but the current target is ignored, and after the eighth step nothing
    // answers. This is how the open button and the knobs can each serve two steps.
    if (step_ == std::size(steps) || !isTouched(steps[step_].target)) return;

    const auto& step = steps[step_++];
    TapButtonSound();
    hints().park();
    // The lock covers the step's animation: openDoor() needs 0.3 seconds for the door and 0.5 for
    // the tray, and locks for 1.
    lockInput(step.lockSeconds);
    (this->*step.react)();
}

// What several steps do

void Oven::ringPart(Part part) {
    // The hints live on the view and the parts on the layer, so this place is right only while the
    // layer stands at {0, 0}, where enter() puts it.
    hints().showRingAndHand(parts_[part]->position());
}

void Oven::swingDoorOpen(Callback opened) {
    audio().playEffect("Oven on-off.mp3");
    audio().playEffect("Oven open.mp3");
    // Picture 0 is the closed door, which is already showing, so the swing begins at 1.
    // closeDoor() runs from 2 back to 0.
    parts_[kDoor]->run(playFrames(kDoorFrameSeconds, numberedRange(kDoorPictures, 1, 3)), std::move(opened));
}

void Oven::turnKnob(Part knob, Action turn, Callback turned) {
    audio().playEffect("Oven button turn.mp3");
    parts_[knob]->run(std::move(turn), std::move(turned));
}

void Oven::showBaking(int stage) {
    for (const Cup& cup : tray().cups) cup.cake->setPicture(numbered("Cupcake_CakeBaking_%d.png", stage));
}

// The steps

void Oven::openDoor() {
    parts_[kOpenButton]->setPicture("Cupcake_Oven_2_1.png");
    parts_[kCloseButton]->setPicture("Cupcake_Oven_3_1.png");
    swingDoorOpen([this] {
        voice().playVocal("place the cup cake inside the oven.mp3");
        tray().sprite->run(moveTo(0.5f, kTrayBeforeOven), [this] {
            constexpr Vec2 kLift{0, 150};
            hints().showHand(kTrayBeforeOven + Vec2{0, 50}, forever(moveBy(1, kLift), moveBy(0, -kLift)));
        });
    });
}

void Oven::loadTray() {
    // The tray keeps its z in front of the oven while it moves and shrinks, and drops behind the
    // door only once it is in place.
    tray().sprite->run(together(moveTo(0.5f, kTrayInOven), scaleTo(0.5f, 0.5f)), ZorderLocal(kTrayInOvenZ),
                       [this] {
                           ringPart(kCloseButton);
                           voice().playVocal("close the door by pressing the close button.mp3");
                       });
}

void Oven::closeDoor() {
    audio().playEffect("Oven on-off.mp3");
    audio().playEffect("Oven close.mp3");
    for (const Part button : {kOpenButton, kCloseButton}) parts_[button]->setPicture(kParts[button].picture);
    parts_[kDoor]->run(playFrames(kDoorFrameSeconds, numberedRange(kDoorPictures, 2, 0)), [this] {
        ringPart(kHeatKnob);
        voice().playVocal("set the temperature.mp3");
    });
}

void Oven::setTemperature() {
    turnKnob(kHeatKnob, rotateBy(kKnobSeconds, randomFloat(30, 90)), [this] {
        ringPart(kTimerKnob);
        voice().playVocal("set the timer.mp3");
    });
}

void Oven::bake() {
    turnKnob(kTimerKnob, rotateBy(kKnobSeconds, randomFloat(40, 90)), [] {});

    constexpr int kDim = 150;
    const auto cakes = [this](int stage) { return [this, stage] { showBaking(stage); }; };
    const auto announce = [this] {
        voice().playVocal("looks like the cup cakes are ready let's nill the temperature and the timer.mp3");
    };
    // The first fade ends at 1.5 seconds, and from then on the cakes change picture every second:
    // 2 at 1.5, 3 at 2.5, 4 at 3.5 and 5 at 4.5. The ring comes at 5.5, within the 6 seconds for
    // which tap() locks this step.
    parts_[kDisplay]->run(delay(0.5f), startSound("Oven sound.mp3"), fadeIn(1),            //
                          showPicture("Cupcake_Oven_4_1.png"), cakes(2), fadeTo(1, kDim),  //
                          cakes(3), fadeIn(1),                                             //
                          showPicture("Cupcake_Oven_4_2.png"), cakes(4), fadeTo(1, kDim),  //
                          cakes(5), announce, fadeIn(1),                                   //
                          startSound("Oven time Finish.mp3"), [this] { ringPart(kTimerKnob); });
}

void Oven::turnTimerBack() {
    // Turning to 0 undoes the random turn made in bake() without its angle having to be kept.
    turnKnob(kTimerKnob, rotateTo(kKnobSeconds, 0), [this] { ringPart(kHeatKnob); });
}

void Oven::turnTemperatureBack() {
    turnKnob(kHeatKnob, rotateTo(kKnobSeconds, 0), [this] { ringPart(kOpenButton); });
    voice().playVocal("press the open button to take the cup cakes out.mp3");
    parts_[kDisplay]->run(fadeOut(0.5f));
}

void Oven::takeTrayOut() {
    swingDoorOpen([this] {
        // The tray returns to the view before the layer is sent off the stage, or it would go
        // along with the oven. It keeps its place on the screen, and then grows from half size
        // back to full.
        reparentInPlace(tray().sprite, view(), kTrayInFrontZ);
        voice().playVocal("wow they look yumiiiii.mp3");
        setParticle(view(), {IPAD_WIDTH / 2, 200}, 0.6f, Burst::Small);
        tray().sprite->run(together(moveTo(0.5f, {IPAD_WIDTH / 2, 80}), scaleTo(0.5f, 1)),
                           moveBy(0.5f, {0, -1000}), [this] {
                               layer_->setPosition(kOffStage);
                               finish();
                           });
    });
}

}  // namespace wembleton::cupcake
