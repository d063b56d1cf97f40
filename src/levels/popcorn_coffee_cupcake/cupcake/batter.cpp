/*
 * Runs the making of the batter as a chain of tools. setTool slides one in, tap picks it up, and
 * dropTool swaps the carried sprite for one that pours, cracks or stirs. The end of each such
 * action calls setTool for the next tool, until the last stroke leads to finishStirring and
 * finish. offeredTool_, eggTaps_ and strokes_ hold the progress and decide what a tap may do.
 * create has to come before enter, since the later steps use its sprites.
 */
#include "levels/popcorn_coffee_cupcake/cupcake/batter.h"

#include <algorithm>

namespace wembleton::cupcake {
namespace {

constexpr Vec2 kBowlPlace{513.9, 340.07};
constexpr Vec2 kToolSlot{873.41, 351.05};
/// The ring that stands here is what a tool has to touch.
constexpr Vec2 kAboveBowl{528.97, 615.62};
constexpr Vec2 kPourPlace{792.54, 570.73};

// The egg, the water flow, the pouring sacks and the mixer in the bowl are created at z 0, so the
// bowl's front and rim cover whatever part of them is inside.
constexpr int kBowlFrontZ = 4;
constexpr int kBowlRimZ = 5;
constexpr int kJugZ = 6;
constexpr int kToolZ = 10;

/// The bowl's pictures. Those after the yolk show ever smoother batter.
enum BowlLayer { kFront, kBack, kRim, kHeap, kWater, kBatter, kYolk };

struct ToolLook {
    const char* resting;
    const char* held;
    /// Null for a tool that comes without a word.
    const char* line;
};
// Indexed by Tool, so the rows must keep the order of that enum.
constexpr std::array<ToolLook, 5> kTools{{
    {"Cupcake_Flour.png", "Cupcake_Flour_Move.png", "add some flour into the bowl.mp3"},
    {"Cupcake_Sugar.png", "Cupcake_Sugar_Move.png", "add some sugar into the bowl.mp3"},
    {"Cupcake_WaterJug.png", "Cupcake_WaterJug_Move.png", nullptr},
    {"Cupcake_EGG.png", "Cupcake_EGG_Move.png", "pick the egg and crack it into a bowl.mp3"},
    {"Cupcake_Mixer_1.png", "Cupcake_Mixer_1_Move.png", "bit the mixture properly.mp3"},
}};

constexpr const char* kEggPictures = "Cupcake_EGG_%d.png";
constexpr int kTapsToOpenEgg = 2;

/// The layer on show before the first stroke, and after each stroke but the last.
constexpr std::array<int, 9> kLayerAfterStroke{kYolk, 7, 8, 9, 10, 10, 11, 11, kBatter};
// The ninth stroke ends the stirring before the table is read, so the highest index used is 8,
// kBatter.
constexpr int kStrokeCount = kLayerAfterStroke.size();
constexpr float kMixerLeftmost = 440;
constexpr float kMixerRightmost = 675;
/// A finger below this is not on the handle.
constexpr double kLowestStroke = 479.84;

Sprite* createUnseen(Node* parent, std::string_view picture, Vec2 position, int z = 0) {
    Sprite* sprite = createSprite(parent, picture, position, z);
    sprite->setOpacity(0);
    return sprite;
}

}  // namespace

// Set-up

void Batter::create() {
    createBowl();
    createTools();
}

void Batter::createBowl() {
    for (int layer = 0; layer < std::ssize(bowls_); ++layer) {
        bowls_[layer] = createSprite(view(), numbered("Cupcake_Bowl_%d.png", layer), kBowlPlace);
        // The batter layers, kBatter to 11, are faded in later. The heap and the water start at
        // scale 0 instead, because they are revealed by growing.
        if (layer >= kBatter) bowls_[layer]->setOpacity(0);
    }
    bowls_[kFront]->setY(kBowlPlace.y - 105);
    bowls_[kFront]->setZ(kBowlFrontZ);
    bowls_[kRim]->setZ(kBowlRimZ);
    bowls_[kHeap]->setScale(0);
    bowls_[kWater]->setScale(0);

    egg_ = createUnseen(view(), numbered(kEggPictures, 1), {526.98, 561.71});
    jugPour_ = createUnseen(view(), "Cupcake_Jug_1.png", {737.63, 552.72}, kJugZ);
    waterFlow_ = createUnseen(view(), "Cupcake_Water_Flow_2.png", {540.95, 453.89});
    // The loop runs from the start, unseen; pourWater only has to switch the opacity.
    waterFlow_->run(frameLoop(0.1f, numberedRange("Cupcake_Water_Flow_%d.png", 1, 3)));
    flourPour_ = createPour("Cupcake_Flour_Use.png", "FlourPour.plist");
    sugarPour_ = createPour("Cupcake_Sugar_Use.png", "SugerPour.plist");
    mixerInBowl_ = createUnseen(view(), "Cupcake_Mixer_2_Move.png", {538.96, 465.87});
}

Batter::Pour Batter::createPour(std::string_view picture, const std::string& particles) {
    Sprite* container = createUnseen(view(), picture, kPourPlace);
    return {container, AddParticle(container, particles, {22.25, 210.45}, {.stopped = true})};
}

void Batter::createTools() {
    for (int tool = 0; tool < kToolCount; ++tool) {
        // Starts exactly one kOffStage from the slot, so the moveBy in setTool ends on it.
        tools_[tool] = createSprite(view(), kTools[tool].resting, kToolSlot + kOffStage, kToolZ);
    }
}

void Batter::enter() {
    voice().playVocal("let's make some delicious cup cakes.mp3");
    view()->after(3, [this] { setTool(kFlour); });
}

// The tools

void Batter::setTool(Tool tool) {
    // Outlasts the 0.5 s slide, so the tool cannot be picked up while it is still moving.
    lockInput(0.7f);
    offeredTool_ = tool;
    ToolEntrySound();
    tools_[tool]->run(moveBy(0.5f, -kOffStage));
    if (tool != kFlour) {
        ToolExitSound();
        tools_[tool - 1]->run(moveBy(0.5f, kOffStage));
    }
    if (kTools[tool].line) voice().playVocal(kTools[tool].line);
    view()->after(0.5f, [this] { pointAtTool(); });
}

void Batter::pointAtTool() {
    hints().slideHand(kToolSlot, kAboveBowl);
    // Upright, all but its fingertip would lie beyond the screen's right edge.
    hints().turnHand(80);
}

void Batter::tap() {
    // Only the upper half of the mixer is its handle: a box 200 high with its bottom at y 100
    // gives a handle from y 200 to 300.
    Rect handle = mixerInBowl_->box();
    handle.height /= 2;
    handle.y += handle.height;

    if (mixerInBowl_->opacity() > 0 && handle.contains(finger())) return takeMixer();
    // The egg stays visible while it slides out after the second tap; the count keeps it from
    // being cracked again.
    if (egg_->opacity() > 0 && eggTaps_ < kTapsToOpenEgg && isTouched(egg_)) return crackEgg();
    if (offeredTool_ && isTouched(tools_[*offeredTool_])) pickUpTool(*offeredTool_);
}

void Batter::pickUpTool(Tool tool) {
    TapButtonSound();
    // The ring must be in place before the carry starts, because advance compares the tool's box
    // with the ring's.
    hints().showRing(kAboveBowl);
    tools_[tool]->setPicture(kTools[tool].held);
    carry({.carried = tools_[tool],
           .advance = [this, tool] { return tools_[tool]->box().intersects(hints().ring()->box()); },
           .done = [this, tool] { dropTool(tool); },
           .abandoned = [this, tool] { returnTool(tool); }});
}

void Batter::returnTool(Tool tool) {
    hints().park();
    lockInput(0.5f);
    ToolBackSound();
    tools_[tool]->run(moveTo(0.45f, kToolSlot), PutSound, showPicture(kTools[tool].resting),
                      [this] { pointAtTool(); });
}

void Batter::dropTool(Tool tool) {
    PutSound();
    hints().park();
    // From here until the next setTool no tool can be picked up, whatever the input lock does.
    offeredTool_.reset();
    park(tools_[tool]);

    if (tool == kFlour) {
        // Flour brings the heap to 0.6 and sugar raises it from there to 0.8.
        bowls_[kHeap]->run(delay(1), scaleTo(1.5f, 0.6f));
        pourDry(tool, flourPour_, 2);
    } else if (tool == kSugar) {
        bowls_[kHeap]->run(delay(1), scaleTo(1, 0.8f));
        pourDry(tool, sugarPour_, 1);
    } else if (tool == kJug) {
        pourWater();
    } else if (tool == kEgg) {
        egg_->setOpacity(255);
        hints().showHand(egg_->position());
    } else {
        mixerInBowl_->setOpacity(255);
        showStirringHint();
    }
}

void Batter::pourDry(Tool tool, const Pour& pour, float seconds) {
    lockInput(3);
    pour.container->setOpacity(255);
    audio().playEffect("Flour Pour in Bowl.mp3");
    if (pour.grains) pour.grains->restart();

    pour.container->after(seconds, [this, tool, pour] {
        showExitButton();
        celebrate();
        if (pour.grains) pour.grains->stop();
        pour.container->setOpacity(0);
        // dropTool has parked the tool, and setTool slides the previous tool out from wherever it
        // is. Putting it where the container was makes it look as if the emptied sack itself
        // leaves.
        tools_[tool]->setPosition(kPourPlace);
        ToolBackSound();
        setTool(static_cast<Tool>(tool + 1));
    });
}

void Batter::pourWater() {
    lockInput(3);
    jugPour_->setOpacity(255);
    waterFlow_->run(delay(0.5f), startSound("Water pour.mp3"), fadeIn(0));
    bowls_[kWater]->run(delay(0.5f), scaleTo(1, 1));

    const auto poured = [this] {
        showExitButton();
        waterFlow_->setOpacity(0);
        celebrate();
        setTool(kEgg);
    };
    // Six frames of 0.25 s take 1.5 s, which is when the water in the bowl, begun at 0.5 s,
    // reaches full size.
    jugPour_->run(playFrames(0.25f, numberedRange("Cupcake_Jug_%d.png", 1, 6)), poured,
                  moveBy(0.5f, kOffStage));
}

void Batter::crackEgg() {
    TapButtonSound();
    ++eggTaps_;
    // Needs the new count: the first tap shows egg picture 2 and the second picture 3, which is
    // followed by picture 4 as the egg empties.
    const Action crack =
        sequence(scaleTo(0.2f, 0.95f), showPicture(numbered(kEggPictures, eggTaps_ + 1)), scaleTo(0.2f, 1));
    if (eggTaps_ < kTapsToOpenEgg) {
        lockInput(0.5f);
        audio().playEffect("Egg Crack.mp3");
        return egg_->run(crack);
    }

    hints().park();
    lockInput(1);
    const auto emptied = [this] {
        setTool(kMixer);
        audio().playEffect("Egg Yolk Fall in Bowl.mp3");
        bowls_[kYolk]->run(fadeIn(0.1f));
    };
    egg_->run(crack, showPicture(numbered(kEggPictures, 4)), emptied, scaleTo(0.2f, 0.95f), scaleTo(0.2f, 1),
              moveBy(0.5f, kOffStage));
}

// Stirring

void Batter::showStirringHint() {
    // The three moves add up to zero, so the hand does not drift however often they repeat, and it
    // keeps a steady 200 points a second.
    hints().showHand(mixerInBowl_->position() + Vec2{0, 50},
                     forever(moveBy(0.5f, {-100, 0}), moveBy(1, {200, 0}), moveBy(0.5f, {-100, 0})));
}

void Batter::takeMixer() {
    TapButtonSound();
    hints().park();
    carry({.advance = [this] { return stir(); },
           .done = [this] { finishStirring(); },
           .abandoned = [this] { showStirringHint(); }});
}

// The mixer follows the finger sideways even when no stroke counts. A stroke needs the finger on
// the mixer, above kLowestStroke, and the pause after the last one to be over. With eight pauses
// between nine strokes, stirring takes at least 8 s. strokes_ survives letting go, so a new grip
// carries on from there.
bool Batter::stir() {
    mixerInBowl_->setX(std::clamp(finger().x, kMixerLeftmost, kMixerRightmost));
    if (mixerInBowl_->isBusy() || !isTouched(mixerInBowl_) || finger().y <= kLowestStroke) return false;

    voice().playRubSFX("Stir in.mp3");
    if (++strokes_ == kStrokeCount) return true;

    Sprite* before = bowls_[kLayerAfterStroke[strokes_ - 1]];
    Sprite* now = bowls_[kLayerAfterStroke[strokes_]];
    // Neighbouring entries can be equal: stroke 5 goes from layer 10 to layer 10. Without this
    // check one sprite would fade out and in at once. The 0.8 s fade is over before the 1 s pause
    // allows another stroke.
    if (now != before) {
        before->run(fadeOut(0.8f));
        now->run(fadeIn(0.8f));
    }
    // However fast the finger, a second passes between strokes.
    mixerInBowl_->run(delay(1));
    return false;
}

void Batter::finishStirring() {
    showExitButton();
    lockInput(5);
    const auto leave = [this] {
        for (Sprite* layer : bowls_) layer->run(moveBy(1, -kOffStage));
        ToolExitSound();
        finish();
    };
    // The wobble takes 0.8 s and the lift 0.5 s, so the bowl starts to leave at 1.3 s. finish is
    // called at that moment, not after the slides, and the mixer goes off the opposite way.
    mixerInBowl_->run(
        rotateTo(0.2f, 5), rotateTo(0.4f, -5), rotateTo(0.2f, 0), showPicture("Cupcake_Mixer_2.png"),
        [this] { celebrate(); }, moveBy(0.5f, {0, 200}), leave, ToolExitSound, moveBy(0.5f, kOffStage));
}

}  // namespace wembleton::cupcake
