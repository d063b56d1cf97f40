/*
 * Builds the machine from layered pictures and animates a batch of popcorn. pourIn() plays the
 * filling and sets the switch pulsing, switchOn() starts sound, shaking and a timer for the
 * kernels, and switchOff() ends them. The kernels stay as children of the machine, where
 * kernelsAt() counts them. The order of these calls is left to the caller.
 */
#include "levels/popcorn_coffee_cupcake/popcorn/popcorn_machine.h"

#include <algorithm>

namespace wembleton {
namespace {

// Pieces at this height lie behind the front parts, door included, and before the back ones.
constexpr int kInsideZ = 9;
constexpr int kFrontZ = 10;

constexpr Vec2 kDoorShut{274, 521};
constexpr Vec2 kDoorOpen{254, 871};
constexpr Vec2 kVesselPlace{274, 468};
constexpr Vec2 kVesselMouth{330, 470};

constexpr int kKernelCount = 80;
constexpr double kSecondsPerKernel = 0.1;
constexpr Rect kVesselLip{290, 445, 60, 5};
constexpr Rect kCabinetFloor{180, 290, 190, 40};

constexpr const char* kVesselOpen = "PV_Vessel_Open.png";
constexpr const char* kVesselShut = "PV_Vessel_Close.png";
constexpr const char* kSwitchOff = "PV_Machine_Off.png";
constexpr const char* kSwitchSound = "machine switch on off.mp3";

// Offsets are whole numbers counted from the area's origin.
Vec2 somewhereIn(const Rect& area) {
    return area.origin() +
           Vec2{randomInt(0, static_cast<int>(area.width)), randomInt(0, static_cast<int>(area.height))};
}

}  // namespace

void PopcornMachine::init() {
    createSprite(this, "PV_Stand.png", {272, 215});
    switch_ = createSprite(this, kSwitchOff, {272, 209});
    createSprite(this, "PV_Back-Mirror.png", {274, 521});
    createSprite(this, "PV_BackPart.png", {275, 508});
    createSprite(this, "PV_Back-Stand.png", {270, 529});
    vessel_ = createSprite(this, kVesselShut, kVesselPlace);

    createSprite(this, "PV_Vessel_Up part.png", kVesselPlace, kFrontZ);
    createSprite(this, "PV_Front-Stand.png", {279, 526}, kFrontZ);
    door_ = createSprite(this, "PV_Front-Mirror.png", kDoorShut, kFrontZ);
    createSprite(this, "PV_FrontPart.png", {272, 437}, kFrontZ)->setScale(1.19f, 0.94f);
    createSprite(this, "PV_Hood.png", {278, 674}, kFrontZ);
    createSprite(this, "PV_PopCorn_Text.png", {269, 690}, kFrontZ);
}

void PopcornMachine::pourIn(int flavour) {
    constexpr float kPourSeconds = 2;
    Sprite* bowl = createSprite(this, "PV_Use_Bowl.png", {519, 542}, kInsideZ);
    Sprite* corn = createSprite(this, numbered("PV_corn_%d_1.png", flavour), {500, 589}, kInsideZ);
    Sprite* tag = createSprite(this, numbered("PV_corn_bowl_tag_%d.png", flavour), {548, 507}, kInsideZ);

    audio().playEffect("popcorn put in.mp3");
    vessel_->run(showPicture(kVesselOpen), delay(kPourSeconds), showPicture(kVesselShut));
    corn->run(delay(0.5f),
              together(ImageChange(numbered("PV_corn_%d_2.png", flavour), 0.1f), moveBy(0.5f, {-50, -30})),
              removeSelf());
    // Bowl and tag leave as the vessel shuts, two seconds in; the corn has removed itself by then.
    for (Sprite* piece : {bowl, tag}) piece->run(delay(kPourSeconds), removeSelf());

    // Each round begins with the pause, so the first pulse comes after the pouring has ended. The
    // loop runs until the switch's actions are stopped.
    switch_->run(forever(delay(2.5f), scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)));
}

void PopcornMachine::switchOn() {
    audio().playEffect(kSwitchSound);
    machineSound_.play("Popcorn Machine sound.mp3");
    // Named and timed on the machine, so that switching off within the first half second cancels
    // the batch before a kernel exists.
    scheduleOnce("GeneratePopCorn", 0.5f, [this] { GeneratePopCorn(); });

    const float scale = switch_->scale();
    switch_->stopActions();
    switch_->run(scaleTo(0.2f, scale - 0.1f), showPicture("PV_Machine_On.png"), scaleTo(0.2f, scale));
    // The moves add up to zero, so each round of 0.15 seconds ends where it began.
    run(forever(moveBy(0.05f, {5, 0}), moveBy(0.05f, {-10, 0}), moveBy(0.05f, {5, 0})));
}

void PopcornMachine::GeneratePopCorn() {
    vessel_->setPicture(kVesselOpen);
    for (int number = 1; number <= kKernelCount; ++number) {
        const auto wait = static_cast<float>(number * kSecondsPerKernel);
        const Vec2 lip = somewhereIn(kVesselLip);
        const Vec2 landing = somewhereIn(kCabinetFloor);

        Sprite* kernel = createSprite(this, "PV_Corn.png", kVesselMouth, kInsideZ);
        kernel->setScale(0);
        // Growth and jump are separate runs that go on together, so a kernel reaches full size
        // just as it leaves the vessel's mouth. Between its two hops it changes to the front
        // height.
        kernel->run(scaleTo(wait, 1));
        kernel->run(delay(wait), jumpTo(0.2f, lip, 20), ZorderLocal(kFrontZ), jumpTo(0.2f, landing, 50));
        // The bare pointers stay good because no kernel is removed here.
        kernels.push_back(kernel);
    }
}

void PopcornMachine::switchOff() {
    machineSound_.stop();
    stopActions();
    cancelTimers();
    vessel_->setPicture(kVesselShut);
    switch_->stopActions();
    switch_->setPicture(kSwitchOff);
    audio().playEffect(kSwitchSound);
}

void PopcornMachine::openDoor() {
    slideDoorTo(kDoorOpen);
}

void PopcornMachine::closeDoor() {
    slideDoorTo(kDoorShut);
}

void PopcornMachine::slideDoorTo(Vec2 place) {
    // Ends a slide still under way, so two moves don't pull at the door; it sets off from wherever
    // it has got to.
    door_->stopActions();
    door_->run(moveTo(0.5f, place));
}

int PopcornMachine::kernelsAt(Vec2 point) const {
    // Kernels are the machine's children, so their boxes and the point share one space.
    // Overlapping pieces count separately: three over the point give 3.
    const auto liesThere = [point](const Sprite* kernel) { return kernel->box().contains(point); };
    return static_cast<int>(std::ranges::count_if(kernels, liesThere));
}

}  // namespace wembleton
