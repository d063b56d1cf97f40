// The first stage: five tools go into the bowl, one after another, and the batter is stirred.

#include <algorithm>

#include "levels/popcorn_coffee_cupcake/cupcake/cupcake_view.h"

namespace wembleton {
namespace {

constexpr Vec2 kBowlPlace{513.9, 340.07};
constexpr Vec2 kToolSlot{873.41, 351.05};
/// The ring that stands here is what a tool has to touch.
constexpr Vec2 kAboveBowl{528.97, 615.62};
constexpr Vec2 kPourPlace{792.54, 570.73};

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

void CupCakeView::createBowl() {
    for (int layer = 0; layer < std::ssize(bowls); ++layer) {
        bowls[layer] = createSprite(this, numbered("Cupcake_Bowl_%d.png", layer), kBowlPlace);
        if (layer >= kBatter) bowls[layer]->setOpacity(0);
    }
    bowls[kFront]->setY(kBowlPlace.y - 105);
    bowls[kFront]->setZ(kBowlFrontZ);
    bowls[kRim]->setZ(kBowlRimZ);
    bowls[kHeap]->setScale(0);
    bowls[kWater]->setScale(0);

    eggSprite = createUnseen(this, numbered(kEggPictures, 1), {526.98, 561.71});
    jugPour = createUnseen(this, "Cupcake_Jug_1.png", {737.63, 552.72}, kJugZ);
    waterFlow = createUnseen(this, "Cupcake_Water_Flow_2.png", {540.95, 453.89});
    waterFlow->run(frameLoop(0.1f, numberedRange("Cupcake_Water_Flow_%d.png", 1, 3)));
    flourPour = createPour("Cupcake_Flour_Use.png", "FlourPour.plist");
    sugarPour = createPour("Cupcake_Sugar_Use.png", "SugerPour.plist");
    mixerInBowl = createUnseen(this, "Cupcake_Mixer_2_Move.png", {538.96, 465.87});
}

CupCakeView::Pour CupCakeView::createPour(std::string_view picture, const std::string& particles) {
    Sprite* container = createUnseen(this, picture, kPourPlace);
    return {container, AddParticle(container, particles, {22.25, 210.45}, {.stopped = true})};
}

void CupCakeView::createTools() {
    for (int tool = 0; tool < kToolCount; ++tool) {
        tools[tool] = createSprite(this, kTools[tool].resting, kToolSlot + kOffStage, kToolZ);
    }
}

// The tools

void CupCakeView::setTool(Tool tool) {
    Touch_Method(0.7f);
    offeredTool_ = tool;
    ToolEntrySound();
    tools[tool]->run(moveBy(0.5f, -kOffStage));
    if (tool != kFlour) {
        ToolExitSound();
        tools[tool - 1]->run(moveBy(0.5f, kOffStage));
    }
    if (kTools[tool].line) playVocal(kTools[tool].line);
    after(0.5f, [this] { pointAtTool(); });
}

void CupCakeView::pointAtTool() {
    slideHand(kToolSlot, kAboveBowl);
    // Upright, all but its fingertip would lie beyond the screen's right edge.
    hintHand->setRotation(80);
}

void CupCakeView::tapBatter() {
    Rect handle = mixerInBowl->box();
    handle.height /= 2;
    handle.y += handle.height;

    if (mixerInBowl->opacity() > 0 && handle.contains(touchPoint)) return takeMixer();
    if (eggSprite->opacity() > 0 && eggTaps_ < kTapsToOpenEgg && isTouched(eggSprite)) return crackEgg();
    if (offeredTool_ && isTouched(tools[*offeredTool_])) pickUpTool(*offeredTool_);
}

void CupCakeView::pickUpTool(Tool tool) {
    TapButtonSound();
    showRing(kAboveBowl);
    tools[tool]->setPicture(kTools[tool].held);
    dragger_.begin({.carried = tools[tool],
                    .advance = [this, tool] { return tools[tool]->box().intersects(hintRounds[0]->box()); },
                    .done = [this, tool] { dropTool(tool); },
                    .abandoned = [this, tool] { returnTool(tool); }});
}

void CupCakeView::returnTool(Tool tool) {
    parkHints();
    Touch_Method(0.5f);
    ToolBackSound();
    tools[tool]->run(moveTo(0.45f, kToolSlot), PutSound, showPicture(kTools[tool].resting),
                     [this] { pointAtTool(); });
}

void CupCakeView::dropTool(Tool tool) {
    PutSound();
    parkHints();
    offeredTool_.reset();
    park(tools[tool]);

    if (tool == kFlour) {
        bowls[kHeap]->run(delay(1), scaleTo(1.5f, 0.6f));
        pourDry(tool, flourPour, 2);
    } else if (tool == kSugar) {
        bowls[kHeap]->run(delay(1), scaleTo(1, 0.8f));
        pourDry(tool, sugarPour, 1);
    } else if (tool == kJug) {
        pourWater();
    } else if (tool == kEgg) {
        eggSprite->setOpacity(255);
        showHand(eggSprite->position());
    } else {
        mixerInBowl->setOpacity(255);
        showStirringHint();
    }
}

void CupCakeView::pourDry(Tool tool, const Pour& pour, float seconds) {
    Touch_Method(3);
    pour.container->setOpacity(255);
    audio().playEffect("Flour Pour in Bowl.mp3");
    if (pour.grains) pour.grains->restart();

    pour.container->after(seconds, [this, tool, pour] {
        celebrate();
        if (pour.grains) pour.grains->stop();
        pour.container->setOpacity(0);
        tools[tool]->setPosition(kPourPlace);
        ToolBackSound();
        setTool(static_cast<Tool>(tool + 1));
    });
}

void CupCakeView::pourWater() {
    Touch_Method(3);
    jugPour->setOpacity(255);
    waterFlow->run(delay(0.5f), startSound("Water pour.mp3"), fadeIn(0));
    bowls[kWater]->run(delay(0.5f), scaleTo(1, 1));

    const auto poured = [this] {
        waterFlow->setOpacity(0);
        celebrate();
        setTool(kEgg);
    };
    jugPour->run(playFrames(0.25f, numberedRange("Cupcake_Jug_%d.png", 1, 6)), poured,
                 moveBy(0.5f, kOffStage));
}

void CupCakeView::crackEgg() {
    TapButtonSound();
    ++eggTaps_;
    const Action crack =
        sequence(scaleTo(0.2f, 0.95f), showPicture(numbered(kEggPictures, eggTaps_ + 1)), scaleTo(0.2f, 1));
    if (eggTaps_ < kTapsToOpenEgg) {
        Touch_Method(0.5f);
        audio().playEffect("Egg Crack.mp3");
        return eggSprite->run(crack);
    }

    parkHints();
    Touch_Method(1);
    const auto emptied = [this] {
        setTool(kMixer);
        audio().playEffect("Egg Yolk Fall in Bowl.mp3");
        bowls[kYolk]->run(fadeIn(0.1f));
    };
    eggSprite->run(crack, showPicture(numbered(kEggPictures, 4)), emptied, scaleTo(0.2f, 0.95f),
                   scaleTo(0.2f, 1), moveBy(0.5f, kOffStage));
}

// Stirring

void CupCakeView::showStirringHint() {
    showHand(mixerInBowl->position() + Vec2{0, 50},
             forever(moveBy(0.5f, {-100, 0}), moveBy(1, {200, 0}), moveBy(0.5f, {-100, 0})));
}

void CupCakeView::takeMixer() {
    TapButtonSound();
    parkHints();
    dragger_.begin({.advance = [this] { return stir(); },
                    .done = [this] { finishStirring(); },
                    .abandoned = [this] { showStirringHint(); }});
}

bool CupCakeView::stir() {
    mixerInBowl->setX(std::clamp(touchPoint.x, kMixerLeftmost, kMixerRightmost));
    if (mixerInBowl->isBusy() || !isTouched(mixerInBowl) || touchPoint.y <= kLowestStroke) return false;

    playRubSFX("Stir in.mp3");
    if (++strokes_ == kStrokeCount) return true;

    Sprite* before = bowls[kLayerAfterStroke[strokes_ - 1]];
    Sprite* now = bowls[kLayerAfterStroke[strokes_]];
    if (now != before) {
        before->run(fadeOut(0.8f));
        now->run(fadeIn(0.8f));
    }
    // However fast the finger, a second passes between strokes.
    mixerInBowl->run(delay(1));
    return false;
}

void CupCakeView::finishStirring() {
    Touch_Method(5);
    mixerInBowl->run(
        rotateTo(0.2f, 5), rotateTo(0.4f, -5), rotateTo(0.2f, 0), showPicture("Cupcake_Mixer_2.png"),
        [this] { celebrate(); }, moveBy(0.5f, {0, 200}), [this] { setPlateView(); }, ToolExitSound,
        moveBy(0.5f, kOffStage));
}

}  // namespace wembleton
