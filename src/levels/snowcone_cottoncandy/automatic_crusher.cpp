/*
 * Builds the motor-driven crusher's parts and supplies the flight of its cubes and its crushing
 * run. The constructor hands the layout to Crusher, whose shared moves then work on the nodes that
 * init makes. The jug and the machine are separate children, so they slide in together, yet the
 * machine can leave without the jug.
 */
#include "levels/snowcone_cottoncandy/automatic_crusher.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr CrusherLayout kLayout{
    .shutLidHint = {270, 713},
    .openLidHint = {156, 742},
    .openLidAngle = -120,
    .mouth = {291, 662, 50, 50},
    .mouthArrow = {273, 706},
    .trayPourPlace = {474, 806},
    .workShift = {100, 0},
    .bowlWait = 0.7f,
    .jugHome = {254, 512},
    .bowlArrow = {576, 510},
    .jugPourPlace = {463, 688},
};

constexpr const char* kButtonUp = "Mixer_Used_2_4.png";
constexpr const char* kButtonDown = "Mixer_Used_2_5.png";

struct Lump {
    Vec2 place;
    /// Seconds after the motor starts.
    float wait;
};

// The entries share their order with crushedIce, which init fills from this table and crush reads
// by the same index.
constexpr Lump kLumps[] = {{{165, 129}, 0}, {{153, 138}, 0}, {{166, 151}, 1},
                           {{153, 145}, 1}, {{153, 145}, 1}, {{206, 137}, 1}};

}  // namespace

AutomaticCrusher::AutomaticCrusher() : Crusher(kLayout) {}

void AutomaticCrusher::init() {
    jug_ = createSprite(this, "Mixer_Used_2_2.png", {272, 573});
    Sprite* jugBack = createSprite(jug_, "Mixer_Used_2_6.png", {143, 169}, -1);
    jugShadow_ = createSprite(jugBack, "Mixer_Used_2_7.png", {232, 25}, -1);
    for (const Lump& lump : kLumps) addCrushedIce(jugShadow_, lump.place, 5);
    crushParticle = addFlakes(jugShadow_, {143, 262});
    // Needs jug_, which becomes the parent of these flakes.
    addPourFlakes({183, 140});

    machine_ = add<Node>();
    createSprite(machine_, "Mixer_Used_2_1.png", {271, 576});
    lid_ = createSprite(machine_, "Mixer_Used_2_3.png", {206, 701});
    // The lid swings about a point on its left edge instead of its centre.
    lid_->setAnchor({0, 0.2f});
    trigger_ = createSprite(machine_, kButtonUp, {271, 632});
}

Action AutomaticCrusher::cubeFlight(int /*index*/) const {
    return together(moveTo(kCubeFlightSeconds, {259, 650}), fadeOut(kCubeFlightSeconds));
}

void AutomaticCrusher::crush(Callback crushed) {
    trigger_->setPicture(kButtonDown);
    run(SoundAction("Ice crusher Machine.mp3", 3.44f, true));
    for (int i = 0; i < std::ssize(kLumps); ++i)
        crushedIce[i]->run(delay(kLumps[i].wait), scaleTo(0.1f, 0.7f));
    // Three bursts of 0.7 s and a rest of 1 s put the callback at 3.1 s, long after the last lump
    // is full size at 1.1 s. The button pops up just before the caller is told.
    runFor(3, 1, [this, crushed = std::move(crushed)] {
        trigger_->setPicture(kButtonUp);
        crushed();
    });
}

}  // namespace wembleton
