/*
 * Pours slush in layers while the handle is held down. A grab starts the shaking, sound and
 * stream; the first pull after a flavour change adds a layer and starts a timer, whose steps raise
 * slush and froth together. Letting go or a full glass ends the running effects through
 * stopRunning. The level reached carries over from layer to layer.
 */
#include "levels/slushy_icecandy/slushy/slush_machine.h"

namespace wembleton {
namespace {

constexpr Color kFlavourColors[kFlavourCount] = {
    {244, 197, 53},  {132, 243, 61},  {176, 191, 255}, {231, 179, 255},
    {255, 155, 186}, {254, 140, 133}, {255, 138, 154}, {255, 186, 146},
};

struct Bowl {
    Vec2 slushPlace;
    /// How long the stream takes to reach the bottom.
    float fallSeconds;
};

constexpr Bowl kBowls[kGlassCount] = {
    {{475, 227}, 1}, {{473, 205}, 1}, {{474, 220}, 0.8f}, {{474, 224}, 1}, {{475, 245}, 0.8f},
};

constexpr float kGlassScale = 0.5f;
constexpr int kSlushZ = 100;

constexpr float kDegreesPerMove = 5;
// At 5 degrees a move, the handle reaches its stop after 15 moves, however long they are.
constexpr float kFullTurn = 75;

// In percent of the glass.
constexpr float kFillPerStep = 0.3f;
constexpr float kFrothLead = 5;
// The froth runs 5 ahead, so the glass counts as full once the slush passes 90, after about 300
// steps of 0.3 from empty.
constexpr float kFrothWhenFull = 95;

constexpr const char* kFillTimer = "FillJuice";

}  // namespace

void SlushMachine::init() {
    tank_ = createSprite(this, "", {470, 443});
    createSprite(this, "Maker_Shadow.png", {475, 54});
    createSprite(this, "SM_mainmaker.png", {471, 438});
    handle_ = createSprite(this, "SM_off.png", kPivot);
    // Rotation goes about the anchor, which this puts on the left edge of the handle, at kPivot.
    handle_->setAnchor({0, 0.1f});
    createSprite(this, "SM_tapuppart.png", {471, 444});
    flavourPlate_ = createSprite(this, "", {474, 638});
    stream_ = AddParticle(this, "JuicePuring.plist", {473, 394}, {.z = Glass::kContentsZ, .stopped = true});
    glass_ = Glass(this, shape_, {474, 181}, kGlassScale, kSlushZ + 1);
    showFlavour(0.25f);
}

void SlushMachine::setGlass(int shape) {
    shape_ = shape;
    glass_.setShape(shape);
}

void SlushMachine::setFlavour(int flavour) {
    flavour_ = flavour;
    // Merely noted here: several choices without a pull between them add a single layer.
    needsNewLayer_ = true;
    showFlavour(0.3f);
}

void SlushMachine::showFlavour(float secondsPerFrame) {
    std::vector<std::string> churning;
    for (int frame = 1; frame <= 4; ++frame)
        churning.push_back(numbered("SM_M%dFillPart%d.png", flavour_, frame));
    // The old loop would otherwise go on putting back frames of the previous flavour.
    tank_->stopActions();
    tank_->setPicture(churning.front());
    tank_->run(frameLoop(secondsPerFrame, churning));

    flavourPlate_->setPicture(numbered("SM_Plate%d.png", flavour_));
    for (ParticleSystem* drops : {stream_, splash_}) {
        if (drops) drops->setColor(kFlavourColors[flavour_ - 1]);
    }
}

void SlushMachine::grab(Vec2 point) {
    TapButtonSound();
    grabHeight_ = point.y;
    // On a full glass the handle can still be turned, but nothing shakes, sounds or flows.
    if (isFull_) return;

    run(forever(moveBy(0.1f, {-3, 0}), moveBy(0.1f, {3, 0}), moveBy(0.1f, {3, 0}), moveBy(0.1f, {-3, 0})));
    pourSound_.play("Juice Pour.mp3");
    if (!stream_) return;
    stream_->definition().life.value = kBowls[shape_ - 1].fallSeconds;
    stream_->restart();
}

bool SlushMachine::pull(Vec2 point) {
    // Counts moves below the grab height: after a grab at 400, a move to 399 turns the handle and
    // one to 400 does not. At the full turn the answer is false, yet the timer already set keeps
    // filling.
    if (!grabHeight_ || point.y >= *grabHeight_ || handle_->rotation() >= kFullTurn) return false;
    handle_->setRotation(handle_->rotation() + kDegreesPerMove);
    if (std::exchange(needsNewLayer_, false)) startLayer();
    scheduleEvery(kFillTimer, 0, [this] { FillJuice(); });
    return true;
}

void SlushMachine::release() {
    grabHeight_.reset();
    handle_->setRotation(0);
    cancelTimer(kFillTimer);
    stopRunning();
}

void SlushMachine::startLayer() {
    logDebug("Selected_Glass===%d", shape_);
    slush_ = addFillBar();
    froth_ = addFillBar();
    froth_->setOpacity(140);
    logDebug("valuse is %f", levelReached_);

    if (splash_) splash_->removeFromParent();
    splash_ = AddParticle(froth_, "splash1.plist", {}, {.z = 3, .stopped = true});
    if (!splash_) return;
    splash_->hide();
    splash_->setColor(kFlavourColors[flavour_ - 1]);
    splash_->setScaleX(0.85f);
    if (shape_ != 1) splash_->definition().life.value = 0.25f;
}

ProgressBar* SlushMachine::addFillBar() {
    auto* bar = make<ProgressBar>(numbered("SM_G%dFilll%d.png", shape_, flavour_), FillFrom::Bottom);
    bar->setPosition(kBowls[shape_ - 1].slushPlace);
    bar->setScale(kGlassScale);
    // Starts where the last layer stopped, so the level does not fall back to 0.
    bar->setPercent(levelReached_);
    bars_.push_back(bar);
    return addChild(bar, kSlushZ);
}

void SlushMachine::FillJuice() {
    // The timer runs on until the handle is let go; this keeps filled_ from being called again.
    if (isFull_) return;
    slush_->setPercent(slush_->percent() + kFillPerStep);
    froth_->setPercent(slush_->percent() + kFrothLead);
    if (splash_) {
        // Just under the surface: a bar 400 high at 50 percent puts the splash at 195.
        splash_->setPosition({slush_->width() / 2, slush_->height() * slush_->percent() / 100 - 5});
        if (!splash_->isVisible()) splash_->restart();
        splash_->show();
    }
    setProgressvalue();
}

void SlushMachine::setProgressvalue() {
    levelReached_ = slush_->percent();
    if (froth_->percent() <= kFrothWhenFull) return;
    isFull_ = true;
    slush_->setPercent(100);
    froth_->setPercent(kFrothWhenFull);
    stopRunning();
    filled_();
}

void SlushMachine::stopRunning() {
    stopActions();
    // The shaking may be cut off up to 3 to either side.
    setX(0);
    pourSound_.stop();
    if (stream_) stream_->stop();
    if (!splash_) return;
    splash_->stop();
    splash_->hide();
}

std::vector<Node*> SlushMachine::poured() const {
    std::vector<Node*> bars = bars_;
    // Takes out the froth of the current layer; before the first pull the list is simply empty.
    std::erase(bars, froth_);
    return bars;
}

}  // namespace wembleton
