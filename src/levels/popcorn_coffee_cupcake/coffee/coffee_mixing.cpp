/*
 * Takes four tools in turn from a side panel to a bowl: three are poured and the last one blends.
 * selectedTool decides which icon reacts, which sprite is carried and which table rows are used. A
 * drag started by pickUpTool ends in pour or finishBlending, or in returnTool if it is given up.
 * After each pour, putToolAway restores and dims the icon and moves selectedTool on, so nothing
 * that still needs the old tool may read it after that. Blending counts blended_ up until the mix
 * is ready, and then the next view opens.
 */
#include "levels/popcorn_coffee_cupcake/coffee/coffee_mixing.h"

#include <array>

#include "levels/popcorn_coffee_cupcake/coffee/coffee_brewing.h"

namespace wembleton {
namespace {

constexpr int kPanelZ = 2;
constexpr int kToolZ = 20;
constexpr int kOpaque = 255;
constexpr int kDimmed = 150;

constexpr const char* kIdleBlender = "CM1_USeblander.png";
constexpr const char* kRunningBlender = "CM1_USeblander1.png";
constexpr const char* kMixturePictures = "CM1_BladerMixureAni_%d.png";

struct Icon {
    const char* picture;
    /// What stays on the panel while the tool is away: an open jar, or nothing.
    const char* opened;
    Vec2 place;
};
// Indexed by Tool, as are the tables of tools below, so the rows have to keep the order of the
// enum.
constexpr Icon kIcons[] = {
    {"CM1_PanelTool_Milk.png", nullptr, {83, 748}},
    {"CM1_PanelTool_Coffe.png", "CM1_PanelTool_Coffe1.png", {86, 500}},
    {"CM1_PanelTool_Sugar.png", "CM1_PanelTool_Sugar1.png", {86, 290}},
    {"CM1_PanelTool_4.png", nullptr, {79, 514}},
};
constexpr float kShadowShifts[] = {23, 23, 0};

struct MovingTool {
    const char* picture;
    Vec2 grip;
    float rotation;
};
constexpr MovingTool kMovingTools[] = {
    {"CM1_MovetoolMilk.png", {0.5f, 0.1f}, 0},
    {"CM1_MovetoolSpoonCoffe.png", {0.8f, 0.9f}, 30},
    {"CM1_spoonSugar.png", {0.65f, 0.9f}, 30},
    {kIdleBlender, {0.5f, 0.9f}, 0},
};

struct Stream {
    const char* file;
    Vec2 spout;
    float rotation;
    float scale;
};
constexpr Stream kStreams[] = {
    {"JuicePar.plist", {40, 197}, 40, 1},
    {"saultParti.plist", {42, 17}, -25, 0.5f},
    {"saultParti1.plist", {42, 17}, -25, 0.5f},
};

constexpr Vec2 kHintFromIcon{-50, 0};
constexpr Vec2 kPourHintEnd{508, 607};
/// The blender is held by its top, so the finger belongs well above the bowl.
constexpr Vec2 kBlendHintEnd{450, 850};
constexpr std::array<Vec2, 4> kBlendingRound{{{83, 50}, {143, -20}, {43, -70}, {-37, 0}}};
constexpr Vec2 kRing{633, 816};
constexpr Vec2 kDropPoint{620, 673};

constexpr Vec2 kWhiskFromFinger{0, -300};
constexpr Size kWhiskSize{20, 20};
// Tested against the whisk, 300 points below the finger: with the finger at kBlendHintEnd {450,
// 850} the whisk is at {450, 550}, inside x 352 to 648 and y 429 to 737.
constexpr Rect kBlendingZone{352, 429, 296, 308};
constexpr int kStreaky = 80;
constexpr int kCreamy = 180;
// Short of kOpaque, so the milk and the mixture are left at an opacity of 3, which hardly shows.
constexpr int kFullyBlended = 252;

}  // namespace

// Set-up

void CoffeMakingView1::init() {
    initKitchen("CM1_BG.png");
    Create_PlayArea();
    showCarryHint(0.5f, 1);
}

void CoffeMakingView1::Create_PlayArea() {
    addPanel();
    addMovingTools();
    addBowl();
}

void CoffeMakingView1::addPanel() {
    createSprite(this, "CM1_panel.png", {95, 501}, kPanelZ);
    for (int tool = Milk; tool < ToolCount; ++tool) {
        Sprite* icon = createSprite(this, kIcons[tool].picture, kIcons[tool].place, kPanelZ);
        icon->setOpacity(tool == Milk ? kOpaque : kDimmed);
        panelTools[tool] = icon;
        // toolShadows has no element for the blender; writing one would run past its end.
        if (tool == Blender) continue;

        const Vec2 foot{icon->width() / 2 + kShadowShifts[tool], 15};
        toolShadows[tool] = createSprite(icon, "CM1_shadow.png", foot, -1);
        toolShadows[tool]->setOpacity(icon->opacity());
    }
    // Out of sight until bringOutBlender, since its place overlaps the coffee's.
    panelTools[Blender]->setScale(0);
}

void CoffeMakingView1::addMovingTools() {
    for (int tool = Milk; tool < ToolCount; ++tool) {
        movingTools[tool] = createSprite(this, kMovingTools[tool].picture, kParked, kToolZ);
        movingTools[tool]->setAnchor(kMovingTools[tool].grip);
        movingTools[tool]->setRotation(kMovingTools[tool].rotation);
    }
    coffeeHeap = addLayer(movingTools[Coffee], "CM1_MovetoolSpoonCoffe1.png");
    sugarHeap = addLayer(movingTools[Sugar], "CM1_spoonSugar1.png");

    for (const Tool tool : {Milk, Coffee, Sugar}) {
        const Stream& stream = kStreams[tool];
        streams_[tool] = AddParticle(movingTools[tool], stream.file, stream.spout, {.stopped = true});
        streams_[tool]->setRotation(stream.rotation);
        streams_[tool]->setScale(stream.scale);
    }
}

void CoffeMakingView1::addBowl() {
    createSprite(this, "CM1_bowl.png", {471, 553});
    bowlCoffee = createSprite(this, "CM1_cofeeinbowl.png", {487, 561});
    // Starts clear and gains opacity only through mixALittle. Until then the pours work on its two
    // children: the milk grows from scale 0, and the mixture fades in from opacity 0.
    bowlCoffee->setOpacity(0);
    bowlMilk = addLayer(bowlCoffee, "CM1_milkinBowl.png");
    bowlMilk->setScale(0);
    bowlMixture = addLayer(bowlCoffee, numbered(kMixturePictures, 1));
    bowlMixture->setOpacity(0);
}

void CoffeMakingView1::Start_Vocal() {
    say("Pour some milk into the bowl.mp3");
}

// Taking and returning tools

void CoffeMakingView1::onTouchesBegan(Vec2 point) {
    if (!isDragging() && isTouched(panelTools[selectedTool])) pickUpTool(point);
}

void CoffeMakingView1::offerTool(Tool tool) {
    selectedTool = tool;
    panelTools[tool]->setOpacity(kOpaque);
    if (tool != Blender) showCarryHint(0);
}

void CoffeMakingView1::showCarryHint(float wait, int secondsPerPass) {
    const Vec2 from = kIcons[selectedTool].place + kHintFromIcon;
    if (selectedTool != Blender) {
        hintOverlay->OneWayHintAnimation(wait, from, kPourHintEnd, HintAnimation::kForever, secondsPerPass);
        return;
    }
    // The blender only works while it moves: the hand carries it over the bowl and goes round there.
    std::vector<Vec2> path{from, kBlendHintEnd};
    for (const Vec2 turn : kBlendingRound) path.push_back(kBlendHintEnd + turn);
    hintOverlay->MultiPointHintAnimation(wait, path, HintAnimation::kForever, 1);
}

void CoffeMakingView1::pickUpTool(Vec2 point) {
    TapButtonSound();
    hintOverlay->HideHint();
    dragStartPoint = point;
    movingTools[selectedTool]->setPosition(point);
    if (const char* opened = kIcons[selectedTool].opened) {
        panelTools[selectedTool]->setPicture(opened);
    } else {
        panelTools[selectedTool]->hide();
    }

    // The coffee and the blender bring the panel back themselves; the milk and the sugar leave it aside.
    Drag drag{
        .carried = movingTools[selectedTool], .panelBackAtLift = true, .abandoned = [this] { returnTool(); }};
    if (selectedTool == Blender) {
        drag.advance = [this] { return blend(); };
        drag.done = [this] { finishBlending(); };
    } else {
        ringOverlay_->RoundHint(kRing, 0);
        drag.advance = [this] { return isOverBowl(); };
        drag.done = [this] { pour(); };
    }
    beginDrag(std::move(drag));
}

bool CoffeMakingView1::isOverBowl() const {
    // The carton is held by its foot and a spoon by its top, so each misses the drop point at one of the
    // hints.
    return movingTools[selectedTool]->box().contains(kDropPoint) || isFingerOn(kRing) ||
           isFingerOn(kPourHintEnd);
}

// Serves every tool. blended_ is kept, so a blender that is picked up again carries on where it
// stopped.
void CoffeMakingView1::returnTool() {
    stopBlender();
    ringOverlay_->HideRoundHint();
    Touch_Method(kReturnLock);
    movingTools[selectedTool]->run(moveTo(kReturnSeconds, dragStartPoint), [this] { restoreIcon(); });
    showCarryHint(kReturnLock);
}

void CoffeMakingView1::restoreIcon() {
    park(movingTools[selectedTool]);
    panelTools[selectedTool]->setPicture(kIcons[selectedTool].picture);
    panelTools[selectedTool]->show();
}

// Dims through selectedTool before offerTool changes it: after the coffee (1), the icon and shadow
// of tool 1 are dimmed, and then the sugar (2) is lit. The blender is last and has no shadow, so
// it returns early.
void CoffeMakingView1::putToolAway() {
    restoreIcon();
    panelTools[selectedTool]->setOpacity(kDimmed);
    if (selectedTool == Blender) return;

    toolShadows[selectedTool]->setOpacity(kDimmed);
    offerTool(static_cast<Tool>(selectedTool + 1));
    if (selectedTool == Blender) after(0.3f, [this] { bringOutBlender(); });
}

// Pouring

void CoffeMakingView1::pour() {
    ringOverlay_->HideRoundHint();
    if (selectedTool == Milk) pourMilk();
    if (selectedTool == Coffee) pourCoffee();
    if (selectedTool == Sugar) pourSugar();
}

void CoffeMakingView1::pourMilk() {
    Touch_Method(3);
    Sprite* carton = movingTools[Milk];
    // The move and the tilt run side by side. The milk flows from 0.4 to 1.9 seconds, as long as
    // bowlMilk takes to grow, and stops before the carton is turned back at 2.1.
    carton->run(moveTo(0.35f, {658, 616}));
    carton->run(rotateBy(0.35f, -40));
    carton->run(delay(2.1f), rotateBy(0.3f, 40), moveTo(kReturnSeconds, dragStartPoint),
                [this] { putToolAway(); });

    after(0.4f, [this] {
        streams_[Milk]->restart();
        playWorkSound("milk pour.mp3");
        bowlMilk->run(scaleTo(1.5f, 1));
    });
    after(1.9f, [this] {
        streams_[Milk]->stop();
        burstAt(bowlCoffee->position());
        sayAfter(0.5f, "Some coffee.mp3");
    });
}

void CoffeMakingView1::pourCoffee() {
    showControlPanel();
    tipSpoon("coffee pour.mp3");
    coffeeHeap->run(delay(0.4f), fadeOut(1.2f));
    bowlMixture->run(delay(0.4f), fadeIn(1.2f));
    sayAfter(1.9f, "Add some sugar to taste.mp3");
}

void CoffeMakingView1::pourSugar() {
    tipSpoon("sugar pour.mp3");
    // This heap starts to fade when the stream stops at 1.4 seconds, whereas the coffee's fades
    // from 0.4 to 1.6, mostly while it pours.
    sugarHeap->run(delay(1.4f), fadeOut(1.2f));
    bowlMixture->run(delay(1.4f), showPicture(numbered(kMixturePictures, 2)));
    sayAfter(2.4f, "Stir it well.mp3");
}

// `sound` is read 0.4 seconds after the call, so it must be a string that lives on, such as a
// literal. The spoon turns from 30 degrees to 10 and back, and putToolAway runs once it has
// returned to where the drag began.
void CoffeMakingView1::tipSpoon(const char* sound) {
    Touch_Method(2.5f);
    Sprite* spoon = movingTools[selectedTool];
    spoon->run(moveTo(0.35f, {646, 890}));
    spoon->run(rotateBy(0.35f, -20));
    spoon->run(delay(2), rotateBy(0.3f, 20));
    spoon->run(delay(2), moveTo(kReturnSeconds, dragStartPoint), [this] { putToolAway(); });

    ParticleSystem* stream = streams_[selectedTool];
    after(0.4f, [this, stream, sound] {
        stream->restart();
        playWorkSound(sound);
    });
    after(1.4f, [this, stream] {
        stream->stop();
        burstAt(bowlCoffee->position());
    });
}

// Blending

void CoffeMakingView1::bringOutBlender() {
    // The three icons make room, as the blender's place lies over the coffee's.
    for (const Tool tool : {Milk, Coffee, Sugar}) panelTools[tool]->setScale(0);
    panelTools[Blender]->setScale(1);
    showCarryHint(0.2f);
}

bool CoffeMakingView1::blend() {
    // Read before mixing, so the call that brings blended_ to kFullyBlended still answers false,
    // and the next one ends the drag wherever the whisk is.
    const bool isReady = blended_ >= kFullyBlended;
    const Rect whisk = Rect::around(touchPoint + kWhiskFromFinger, kWhiskSize);
    if (isReady || !whisk.intersects(kBlendingZone)) {
        stopBlender();
        return isReady;
    }

    movingTools[Blender]->setPicture(kRunningBlender);
    // Mixes on about half of the calls, so the 252 steps take some 504 calls within the zone.
    if (randomBelow(2) == 0) mixALittle();
    // A turn lasts 1.1 seconds and the next begins when it is over. The sound is stopped first so
    // that it does not overlap itself.
    if (!bowlCoffee->isBusy()) {
        bowlCoffee->run(rotateBy(1.1f, -120));
        stopWorkSound();
        playWorkSound("whisk stir 2.mp3");
    }
    return false;
}

// The coffee comes up as the other two go down: at 80 it has an opacity of 80 and they have 175.
// Steps of one matter, as a larger step could jump over kStreaky or kCreamy and the picture would
// not change.
void CoffeMakingView1::mixALittle() {
    ++blended_;
    bowlCoffee->setOpacity(blended_);
    bowlMilk->setOpacity(kOpaque - blended_);
    bowlMixture->setOpacity(kOpaque - blended_);
    if (blended_ == kStreaky) bowlMixture->setPicture(numbered(kMixturePictures, 3));
    if (blended_ == kCreamy) bowlMixture->setPicture(numbered(kMixturePictures, 4));
}

void CoffeMakingView1::stopBlender() {
    // Halts the bowl at its present angle and leaves it idle, so that blend can start a new turn
    // at once.
    bowlCoffee->stopActions();
    stopWorkSound();
    movingTools[Blender]->setPicture(kIdleBlender);
}

void CoffeMakingView1::finishBlending() {
    showControlPanel();
    Touch_Method(3);
    burstAt(bowlCoffee->position());
    // putToolAway ends early for the blender, so no further tool is offered. The move takes 0.3
    // seconds, well before the view changes at 1.5.
    movingTools[Blender]->run(moveTo(0.3f, dragStartPoint), [this] { putToolAway(); });
    after(1.5f, [] { goTo<CoffeMakingView2>(); });
}

}  // namespace wembleton
