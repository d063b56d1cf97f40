/*
 * Runs the making of the cotton candy as a small state machine: `stage_` tells how far the current
 * layer is and `doneLayers` which layer that is. For each of three layers the child switches the
 * machine on, taps a jar, drags the spoon to the bowl and winds the floss; the stick is chosen
 * only in the first. Touches enter through `onTouchesBegan`, drags report back through callbacks,
 * and the next button moves on from pouring, choosing and stirring. The chosen jars and stick are
 * saved for `Phase1_Part2`, which draws the finished treat from them.
 */
#include "levels/snowcone_cottoncandy/floss_spinning.h"

#include <algorithm>

#include "levels/snowcone_cottoncandy/choices.h"
#include "levels/snowcone_cottoncandy/floss_decoration.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

constexpr int kShelfZ = 1;
constexpr int kStickPanelZ = 4;
constexpr int kStickZ = 5;
constexpr int kMachineChoiceZ = 10;
constexpr int kSpoonZ = 20;

constexpr MachineChoiceLayout kMachineChoice{
    .disc = "common_round_img.png",
    .icon = "ph1_part1_selectionitem_%d.png",
    .startX = -690,
    .restX = 210,
    .wait = 0.3f,
};

/// What is said while a layer is made; null for nothing.
struct LayerLines {
    const char* switchedOn = nullptr;
    const char* spoonTaken = nullptr;
    const char* stickArrives = nullptr;
    const char* stickTaken = nullptr;
};

// Indexed by `doneLayers`, so the first entry is for the lowest layer. A line that is left out
// stays null and is skipped.
constexpr std::array<LayerLines, FlossStick::kLayerCount> kLines{{
    {.switchedOn = "Wow so many amazing flavours which one will you prefer to go first.mp3",
     .stickTaken = "Keep stiring the stick till its nice and smooth.mp3"},
    {.switchedOn = "Add another flavour into machine.mp3", .stickArrives = "Stir it again.mp3"},
    {.switchedOn = "Now choose the last flavour for the cotton candy.mp3",
     .spoonTaken = "Pour it into the machine.mp3",
     .stickTaken = "stir it again till its completely made.mp3"},
}};
// Named so that `switchOn` can cancel the reminder when the child is quicker than the voice.
constexpr const char* kSwitchLineTimer = "Entry_Sound";

/// A jar opens only for a tap between these two x.
constexpr float kJarWindowLeft = 105;
constexpr float kJarWindowRight = 677;
/// On the first jar, and within the window.
constexpr Vec2 kJarHint{120, 954};

/// From the spoon to the finger that carries it.
constexpr Vec2 kSpoonGrip{100, 100};
/// For the finger, not the spoon.
constexpr Rect kPourZone{400, 675, 250, 250};

constexpr float kStickPanelRise = 900;
constexpr Vec2 kStickOnShow{590, 524};
constexpr Vec2 kStickAtMachine{590, 600};
constexpr Rect kStirZone{167, 486, 442, 210};
/// A layer's opacity is its progress: it grows by this much at every move over the bowl.
constexpr int kFlossPerMove = 5;
// From 0, 50 moves reach 250 and the 51st 255; the next move then finishes the layer. At 250 a
// move outside the zone finishes it too.
constexpr int kEnoughFloss = 250;

}  // namespace

void Phase1_Part1::init() {
    initFrame(kFairStall);
    Create_PlayArea();
    addNextButton({IPAD_WIDTH - 68, kCanvasCenter.y});
    scheduleIntro(1);
}

void Phase1_Part1::Create_PlayArea() {
    machineChoice_ = addChild(make<MachineChoice>(kMachineChoice, hintOverlay), kMachineChoiceZ);
    shelf_ = addChild(make<SugarShelf>(), kShelfZ);
    spoon_ = addChild(make<SugarSpoon>(), kSpoonZ);
    park(spoon_);
    addStick();
    addStickPanel();
    Touch_Method(1.6f);
}

void Phase1_Part1::addStick() {
    // Design 1 is a placeholder, hidden until `chooseStick` sets the real one.
    stick_ = addChild(make<FlossStick>(1, 50), kStickZ);
    stick_->setPosition(kStickOnShow);
    stick_->hide();
    for (Sprite* layer : stick_->layers()) {
        layer->setScale(0.82f);
        layer->setOpacity(0);
    }
}

void Phase1_Part1::addStickPanel() {
    const ItemPanelLayout layout{
        .boardY = 226,
        .itemY = 242,
        .columns = {128, 256, 384, 512, 640},
        .badgeOffset = {10, 0},
        .badgeScale = 0.75f,
        .pageSound = "Other button.mp3",
    };
    const ItemPanelStock stock{
        .count = 15,
        .pictureOf = [](int design) { return numbered("Ph1_Part1_StickThumb_%d.png", design); },
        .costsVideo = [](int design) { return design == 5 || design == 10 || design >= 13; },
        .keyOf = [](int design) { return keys::Tool_Sub_CottonStick(1, design).name(); },
    };
    stickPanel_ = addChild(make<ItemPanel>(layout, stock), kStickPanelZ);
    // With a `HeightAdjust` of 0 the panel waits at y -900, rises to 0 in `offerSticks`, and sinks
    // to -1800 in `bringStickToMachine`.
    stickPanel_->setY(-kStickPanelRise - HeightAdjust);
}

void Phase1_Part1::Start_Vocal() {
    say("Choose your favourite cotton candy machine.mp3");
}

void Phase1_Part1::UINevigate() {
    goTo<Phase1_Part2>();
}

void Phase1_Part1::onTouchesBegan(Vec2 point) {
    // On a squat screen the jars and the spoon lie under the control panel's buttons.
    if (controlPanel_->isOnButton(point)) {
        // Without a start point `isJarTap` is false, so letting go cannot open a jar either.
        StartPoint.reset();
        return shelf_->letGo();
    }
    StartPoint = point;
    // This comes before the switch test below, which uses `machine_`: that is null until a machine
    // is chosen.
    if (machineChoice_->isOpen()) return chooseMachine(point);
    if (isDragging()) return;
    if (isNextButtonTouched()) return pressNextButton();
    if (shelf_->isOnSpoon(point)) return takeSpoon();
    if (!machine_->isOn() && machine_->isOnSwitch(point)) return switchOn();
    if (stage_ == Stage::ChoosingStick) return touchStickPanel(point);
    if (stage_ >= Stage::Stirring && !stick_->isBusy() && stick_->holds(point)) takeStick();
}

void Phase1_Part1::onTouchesEnded(Vec2 point) {
    endDrag();
    // Only `Empty` accepts a jar, and `openJar` leaves that stage at once, so a layer gets one
    // flavour.
    if (stage_ != Stage::Empty || !isJarTap(point)) return;
    if (const int jar = shelf_->jarAt(point); jar != SugarShelf::kNoJar) openJar(jar);
}

void Phase1_Part1::pressNextButton() {
    // Must come before the `Stirred` test: after the third layer the stage is `Stirred` as well,
    // and `ResetView` would start a fourth round.
    if (doneLayers == FlossStick::kLayerCount) return leaveByNextButton();
    hintOverlay->HideHint();
    Touch_Method(2);
    TapSound();
    nextButton->run(scaleTo(0.3f, 0.95f), scaleTo(0.3f, 1), [this] { hideNextButton(); });
    if (stage_ == Stage::Stirred) return ResetView();
    // No stick is selected yet in the first layer only; later ones go on with the same stick.
    if (stickPanel_->selectedItem() == ItemPanel::kNoItem) return offerSticks();
    bringStickToMachine();
}

void Phase1_Part1::chooseMachine(Vec2 point) {
    const int machineType = machineChoice_->chooseAt(point);
    if (machineType == MachineChoice::kNoMachine) return;
    Touch_Method(2);
    say("A delicious cotton candy can make your day lets start it by adding sparkling sugar.mp3");
    MachineCreate(machineType);
}

void Phase1_Part1::MachineCreate(int machineType) {
    machine_ = add<FlossMachine>(machineType);
    askForSwitch(6.5f);
}

void Phase1_Part1::askForSwitch(float voiceWait) {
    hintOverlay->ShowTapHintHand(machine_->placeOfSwitch() + Vec2{-9, 9}, 0, 2);
    scheduleOnce(kSwitchLineTimer, voiceWait, [this] { Entry_Sound(); });
}

void Phase1_Part1::Entry_Sound() {
    say("switch it on.mp3");
}

void Phase1_Part1::switchOn() {
    const LayerLines& lines = kLines[doneLayers];
    machine_->switchOn();
    cancelTimer(kSwitchLineTimer);
    say(lines.switchedOn);
    // Both lines are loaded afresh for each layer and cleared when spoken, so picking the spoon up
    // again does not repeat them.
    spoonLine_ = lines.spoonTaken;
    stickLine_ = lines.stickTaken;
    hintOverlay->HideHint();
    Touch_Method(1.6f);
    after(0.6f, [this] { ScorllEntry(); });
}

void Phase1_Part1::ResetView() {
    stage_ = Stage::Empty;
    // The stick goes off to the right with its finished layers. `bringStickToMachine` moves it to
    // a fixed point, so this offset needs no undoing.
    stick_->run(moveBy(1, {1500, 0}));
    machine_->switchOff();
    askForSwitch(1);
}

void Phase1_Part1::ScorllEntry() {
    // Where the control panel's buttons cover the jar, the hand moves down to its label.
    const Vec2 hint{kJarHint.x, std::min(kJarHint.y, nearTop(840))};
    shelf_->slideIn([this, hint] { hintOverlay->ShowTapHintHand(hint, 0, 0); });
}

bool Phase1_Part1::isJarTap(Vec2 point) const {
    // A press at x 300 and a release at 305 passes; a release at exactly 105 or 677 does not.
    return StartPoint && isTap(*StartPoint, point) && point.x > kJarWindowLeft && point.x < kJarWindowRight;
}

void Phase1_Part1::openJar(int jar) {
    stage_ = Stage::JarOpened;
    hintOverlay->HideHint();
    // Stored from index 1 and as the jar less one: jar 4 in the first layer gives 3 at index 1.
    // `Phase1_Part2` adds the one back.
    var_ph1_SelectedCotton[doneLayers + 1] = jar - 1;
    machine_->setFlavour(jar);
    stick_->setFlavour(doneLayers, jar);
    spoon_->fill(jar);
    shelf_->open(jar, [this] { showPourHint(); });
    Touch_Method(2);
    CallGreatJobPopup(this, 1);
}

void Phase1_Part1::showPourHint() {
    // The hand starts where a finger can take the spoon: on the screen, and clear of the buttons.
    constexpr float kRightmostStart = 730;
    const Rect spoon = shelf_->spoonBox();
    Vec2 start{std::min(spoon.center().x, kRightmostStart), spoon.center().y};
    if (controlPanel_->isOnButton(start)) start.x = spoon.right() - 4;
    // The hand stands for the finger, which is 100 right of and above the spoon, so the grip is
    // added to the goal.
    hintOverlay->OneWayHintAnimation(0.1f, start, machine_->placeOfFloss() + kSpoonGrip,
                                     HintAnimation::kForever, 2);
}

// The drag ends in `pour` once the finger is in the zone, or in `returnSpoon` with the point where
// the spoon was taken.
void Phase1_Part1::takeSpoon() {
    if (spoonLine_) say(std::exchange(spoonLine_, nullptr));
    hintOverlay->HideHint();
    TapButtonSound();
    shelf_->takeSpoon();
    spoon_->setPosition(touchPoint);
    spoon_->setZ(kSpoonZ);
    beginDrag({
        .advance =
            [this] {
                spoon_->setPosition(touchPoint - kSpoonGrip);
                return kPourZone.contains(touchPoint);
            },
        .done = [this] { pour(); },
        .abandoned = [this, taken = touchPoint] { returnSpoon(taken); },
    });
}

void Phase1_Part1::pour() {
    stage_ = Stage::Poured;
    spoon_->pour();
    machine_->showSugar([this] { celebrateAt(machine_->placeOfBurst()); });
    // A tap counts only at opacity 255, so the button takes none until the pour and the fade are
    // over.
    nextButton->run(delay(SugarSpoon::kPourSeconds), fadeIn(0.2f));
    hintNextButton(SugarSpoon::kPourSeconds + 0.2f);
    Touch_Method(SugarSpoon::kPourSeconds);
}

void Phase1_Part1::returnSpoon(Vec2 spoonBackPoint) {
    ToolBackAction(spoon_, spoonBackPoint);
    after(0.45f, [this] {
        stopAndPark(spoon_);
        // The first drop cuts off the line being spoken; later drops let it finish.
        if (!std::exchange(isDropVoiceCut, true)) stopSpeaking();
        shelf_->returnSpoon();
        // On a squat screen little of the spoon shows, and a child would not find it again.
        showPourHint();
    });
}

void Phase1_Part1::offerSticks() {
    stage_ = Stage::ChoosingStick;
    stickPanel_->run(moveBy(0.7f, {0, kStickPanelRise}), [this] { hintStick(); });
    say("choose a nice stick.mp3");
}

void Phase1_Part1::hintStick() {
    hintOverlay->ShowTapHintHand(stickPanel_->wayToItem(1), 0, 0);
}

void Phase1_Part1::touchStickPanel(Vec2 point) {
    if (stickPanel_->turnPageAt(point)) {
        Touch_Method(ItemPanel::kPageSeconds);
        // Until a stick is chosen, the hand follows the pages.
        if (stickPanel_->selectedItem() == ItemPanel::kNoItem) hintStick();
    }
    const int design = stickPanel_->itemAt(point);
    if (design == ItemPanel::kNoItem || stickPanel_->isOnSelection(point)) return;
    if (!stickPanel_->offerVideoFor(design)) chooseStick(design);
}

void Phase1_Part1::chooseStick(int design) {
    hintOverlay->HideHint();
    stickPanel_->select(design);
    // Runs again if the child changes to another stick; the last one chosen counts.
    var_ph1_SelectedStick = design;
    Appreciation_Vocal();
    lightNextButton();
    hintNextButton();
    stick_->setDesign(design);
    stick_->show();
    celebrateAt(stick_->position());
}

void Phase1_Part1::bringStickToMachine() {
    stage_ = Stage::Stirring;
    park(shelf_);
    if (const char* line = kLines[doneLayers].stickArrives) say(line);
    const auto hint = [this] { showStirHint(); };
    // Only the first layer sinks the panel and turns the stick by -90 degrees; the turn is
    // relative, so repeating it would tilt the stick further.
    if (doneLayers == 0) {
        stickPanel_->run(moveBy(0.7f, {0, -2 * kStickPanelRise}));
        stick_->run(rotateBy(0.7f, -90));
        stick_->run(moveTo(0.7f, kStickAtMachine), hint);
        machine_->showFloss(0.5f, 0.5f);
    } else {
        stick_->run(moveTo(1, kStickAtMachine), hint);
        machine_->showFloss(0.7f, 0.6f);
    }
}

void Phase1_Part1::showStirHint() {
    constexpr Vec2 kBelowStick{0, -50};
    constexpr float kShortestStroke = 100;
    const Vec2 start = stick_->position() + kBelowStick;
    Vec2 end = machine_->placeOfFloss();
    // A stick left over the bowl's middle is led back out, or the hand would stand still.
    if (distance(start, end) < kShortestStroke) end = kStickAtMachine + kBelowStick;
    hintOverlay->OneWayHintAnimation(0, start, end, HintAnimation::kForever, 1);
}

/// Once its layer is finished, the stick can still be waved about.
void Phase1_Part1::takeStick() {
    hintOverlay->HideHint();
    if (stickLine_) say(std::exchange(stickLine_, nullptr));
    TapButtonSound();
    beginDrag({
        .advance =
            [this, dragOffset = stick_->position() - touchPoint] {
                // The offset keeps the stick from jumping to the finger: taken 10 right of its
                // position, it stays 10 left of the finger.
                stick_->setPosition(touchPoint + dragOffset);
                if (stage_ == Stage::Stirring) windFloss();
                // Never done: the drag lasts until the finger lifts, even if the layer is finished
                // midway.
                return false;
            },
        .abandoned =
            [this] {
                if (stage_ == Stage::Stirring) return showStirHint();
                if (stage_ == Stage::Stirred) hintNextButton();
            },
    });
}

void Phase1_Part1::windFloss() {
    // `doneLayers` is below 3 here, since only `Stirring` gets this far and `finishLayer` ends
    // that stage when it raises the count.
    Sprite* layer = stick_->layers()[doneLayers];
    if (stick_->box().intersects(kStirZone) && layer->opacity() <= kEnoughFloss) {
        layer->setOpacity(layer->opacity() + kFlossPerMove);
    } else if (layer->opacity() >= kEnoughFloss) {
        finishLayer();
    }
}

void Phase1_Part1::finishLayer() {
    // Done before the count goes up, as `doneLayers` must still point to this layer.
    stick_->layers()[doneLayers]->setOpacity(255);
    ++doneLayers;
    stage_ = Stage::Stirred;
    // The finger is still stirring: the hand shows the next button once it lets go.
    lightNextButton();
    celebrateAt(machine_->placeOfBurst());
}

}  // namespace wembleton
