/*
 * Supplies the crank-driven variant of the crusher: its pictures, its places on the canvas, the
 * flight of the cubes into its hopper and the crushing itself. The constructor hands the layout to
 * the base class, and the step that owns the crusher reads it back for its hints, drop zones and
 * waits. The jug, lid and trigger set in init are what that step tests touches against, so they
 * must exist before the first touch.
 */
#include "levels/snowcone_cottoncandy/hand_crusher.h"

#include <cmath>

#include "framework/toolkit.h"
#include "levels/snowcone_cottoncandy/ice_tray.h"

namespace wembleton {
namespace {

constexpr CrusherLayout kLayout{
    .shutLidHint = {238, 771},
    .openLidHint = {69, 787},
    .openLidAngle = -75,
    .mouth = {209, 738, 50, 50},
    .mouthArrow = {218, 714},
    .trayPourPlace = {457, 820},
    .workShift = {200, 130},
    .bowlWait = 2,
    .jugHome = {204, 512},
    .bowlArrow = {573, 518},
    .jugPourPlace = {373, 568},
};

/// In the space of the hopper's front.
constexpr Vec2 cubeTargets[IceTray::kCubeCount] = {
    {93, 153}, {177, 151}, {137, 143}, {105, 153}, {153, 127}, {120, 153},
    {93, 163}, {100, 123}, {115, 130}, {131, 169}, {100, 154}, {78, 146},
};

/// The crank turns about a level axle, so from the front only its height seems to change.
Action turnCrank(float seconds) {
    // The cosine takes the height from 1 through 0 at a quarter turn to -1 at half a turn, where
    // the crank is upside down, and back to 1. A full turn so ends at the scale it began with.
    return tween(seconds, [](Node& crank) -> Tween {
        return [&crank](float share) { crank.setScaleY(std::cos(2 * kPi * share)); };
    });
}

}  // namespace

HandCrusher::HandCrusher() : Crusher(kLayout) {}

void HandCrusher::init() {
    jug_ = createSprite(this, "Mixer_Used_1_2.png", {210, 475});
    Sprite* jugFront = createSprite(jug_, "Mixer_Used_1_3.png", jug_->size().center() - Vec2{0, 7});
    jugShadow_ = createSprite(jugFront, "Common_shedow.png", {115, 25}, -1);
    addCrushedIce(jugFront, {110, 150}, -1);
    addCrushedIce(jugFront, {110, 85}, -1);
    crushParticle = addFlakes(jugFront, {112, 242});
    addPourFlakes({221, 278});

    machine_ = add<Node>();
    trigger_ = createSprite(machine_, "Mixer_Used_1_5.png", {328, 624});
    // The crank is squeezed towards its anchor, so this point stands for the axle and stays still
    // while the rest turns.
    trigger_->setAnchor({0, 0.9f});
    createSprite(machine_, "Mixer_Used_1_1.png", {207, 573});
    createSprite(machine_, "Mixer_Used_1_7.png", {214, 649});
    hopperFront_ = createSprite(machine_, "Mixer_Used_1_6.png", {210, 660});
    lid_ = createSprite(machine_, "Mixer_Used_1_4.png", {111, 696});
    lid_->setAnchor({0, 0});
}

Action HandCrusher::cubeFlight(int index) const {
    // The target is in the space of hopperFront_, which hopper() returns. The index must be from 0
    // to kCubeCount - 1, as the array is read without a check.
    return moveTo(kCubeFlightSeconds, cubeTargets[index]);
}

void HandCrusher::crush(Callback crushed) {
    audio().playEffect("Ice crush with Handle Machine.mp3");
    trigger_->run(turnCrank(kTurnSeconds));
    for (Sprite* lump : crushedIce) lump->run(scaleTo(0.1f, 1));
    runFor(1, 2, std::move(crushed));
}

}  // namespace wembleton
