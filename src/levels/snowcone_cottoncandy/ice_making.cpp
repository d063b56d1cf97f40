/*
 * Runs the ice-making step as a chain of tasks, from switching on the freezer to a bowl full of
 * crushed ice. A touch is judged by the current task alone, and its handler moves the task on,
 * often to Watch while an animation plays. The animation's callback then sets the next task. The
 * tray starts inside the freezer and is taken over by the step, while the crusher exists only
 * after a machine has been chosen, so the later tasks rely on that order.
 */
#include "levels/snowcone_cottoncandy/ice_making.h"

#include <algorithm>

#include "levels/snowcone_cottoncandy/automatic_crusher.h"
#include "levels/snowcone_cottoncandy/choices.h"
#include "levels/snowcone_cottoncandy/cone_filling.h"
#include "levels/snowcone_cottoncandy/hand_crusher.h"

namespace wembleton {
namespace {

constexpr int kCrusherZ = 5;
// One below the crusher, so that the pouring tray is drawn behind it, whereas at kTrayZ it is
// carried in front.
constexpr int kPouringTrayZ = 4;
constexpr int kTrayZ = 10;
constexpr int kChoiceZ = 30;
constexpr int kCrusherHintZ = 50;
constexpr int kOverlayZ = 90;
constexpr int kCheckMarkZ = 1000;

constexpr MachineChoiceLayout kCrusherChoice{
    .disc = "Common_KniefButton.png",
    .icon = "MixChar_%d.png",
    .startX = -316,
    .restX = 184,
    .wait = 0.5f,
};

constexpr Vec2 kTrayHome{544, 442};
constexpr Vec2 kTrayHintFrom{525, 438};
constexpr Vec2 kTrayHintTo{273, 706};
constexpr Vec2 kJugHintFrom{254, 512};
constexpr Vec2 kJugHintTo{576, 510};
/// The jug tips when it meets this box.
constexpr Rect kBowlZone{576, 510, 50, 50};

constexpr const char* kPourTimer = "mix_ice_go_bowl";

// Has meaning only after chooseCrusherAt has stored the machine: 1 is the hand crusher, and any
// other number counts as the automatic one.
bool isHandCrusher() {
    return var_selectedOwn == 1;
}

}  // namespace

void Phase4_Part1::init() {
    initFrame(kSnowConeRoom, kOverlayZ);
    freezer_ = add<Freezer>();
    tray = freezer_->tray();
    bowl_ = addIceBowl(this, {481, 585});
    bowl_.ice->setOpacity(2);
    crusherHints_ = addChild(make<CrusherHints>(), kCrusherHintZ);

    addNextButton();
    nextButton->stopActions();
    nextButton->setScale(0);

    tiltListener_ = listenForTilt([this](Vec2 tilt) { onAcceleration(tilt); });
    // The listener's handler uses crusher_, which is still null here, so it stays off until
    // tipJug.
    tiltListener_->enabled = false;
    scheduleIntro(1.5f);
    hintOverlay->ShowTapHintHand(Freezer::kSwitchPlace, 0, 0.5f);
}

void Phase4_Part1::Start_Vocal() {
    if (task_ == Task::SwitchOn) say("switch it on.mp3");
}

void Phase4_Part1::UINevigate() {
    DisableTouch();
    stopActions();
    audio().stopAllEffects();
    TapSound();
    TapEffect(nextButton);
    goTo<Phase4_Part2>();
}

// One object at most answers in each task. Watch, CarryTray and CarryJug fall to the default, so a
// tap during an animation or a drag starts nothing here.
void Phase4_Part1::onTouchesBegan(Vec2 point) {
    switch (task_) {
        case Task::SwitchOn:
            if (isTouched(freezer_->powerSwitch())) startFreezer();
            break;
        case Task::ChooseCrusher: chooseCrusherAt(point); break;
        case Task::OpenLid:
            if (isTouched(crusher_->lid())) openLid();
            break;
        case Task::TakeTray:
            // After an abandoned drag the task is TakeTray again while the tray is still flying
            // home. The busy test holds off a new grab until it has landed, and the jug is guarded
            // in the same way.
            if (isTouched(tray) && !tray->isBusy()) takeTray();
            break;
        case Task::CloseLid:
            if (isTouched(crusher_->lid())) closeLid();
            break;
        case Task::Crush:
            if (isTouched(crusher_->trigger())) crush();
            break;
        case Task::TakeJug:
            if (isTouched(crusher_->jug()) && !crusher_->jug()->isBusy()) takeJug();
            break;
        case Task::GoOn:
            if (isTouched(nextButton)) UINevigate();
            break;
        default: break;
    }
}

// Freezing

void Phase4_Part1::startFreezer() {
    task_ = Task::Watch;
    hintOverlay->HideHint();
    freezer_->switchOn([this] { finishFreezing(); });
}

void Phase4_Part1::finishFreezing() {
    audio().playEffect("great job.mp3");
    audio().playEffect("PARTICLE.mp3");
    Touch_Method(4);

    Sprite* bigCheckMark = createSprite(this, "P1_RightSign.png", kCanvasCenter, kCheckMarkZ);
    bigCheckMark->setScale(0);
    bigCheckMark->run(delay(0.55f), scaleTo(1, 0.7f));
    after(1, [this, bigCheckMark] {
        // The tray has to change parents before the freezer slides away, or it would leave with
        // it.
        addChild(tray, kTrayZ)->run(moveBy(1, {0, -100}));
        const Action leave = sequence(moveBy(0.5f, {1000, 0}), vanish());
        freezer_->run(leave);
        bigCheckMark->run(leave);
        // Counted from inside the one-second wait, so the choice opens about two seconds after the
        // freezing ends, when the freezer has gone.
        scheduleOnce("MixChar_Popup", 1, [this] { MixChar_Popup(); });
    });
}

// Choosing and loading the crusher

void Phase4_Part1::MixChar_Popup() {
    task_ = Task::ChooseCrusher;
    say("Let's speed up by using automatic ice cruher.mp3");
    choice_ = addChild(make<MachineChoice>(kCrusherChoice, hintOverlay), kChoiceZ);
}

void Phase4_Part1::chooseCrusherAt(Vec2 point) {
    const int machine = choice_->chooseAt(point);
    // A tap beside the discs, or on one still sliding, leaves the task as it is, and the child can
    // try again.
    if (machine == MachineChoice::kNoMachine) return;
    // Must be stored before Crate_Tow_Michar, which picks the crusher's class by it.
    var_selectedOwn = machine;
    tray->run(moveTo(1, kTrayHome));
    Crate_Tow_Michar();
}

void Phase4_Part1::Crate_Tow_Michar() {
    task_ = Task::OpenLid;
    if (isHandCrusher()) {
        crusher_ = addChild(make<HandCrusher>(), kCrusherZ);
    } else {
        crusher_ = addChild(make<AutomaticCrusher>(), kCrusherZ);
    }
    crusher_->slideIn();
    after(0.5f, ToolBackSound);
    stopSpeaking();
    sayAfter(2, "Open the lid.mp3");
    crusherHints_->showTap(crusher_->layout().shutLidHint, 2);
    Touch_Method(3);
}

void Phase4_Part1::openLid() {
    task_ = Task::TakeTray;
    TapButtonSound();
    crusher_->openLid();
    // The last argument is the wait. The hand crusher's hint comes a second later, together with
    // its spoken instruction, which the automatic crusher does not have.
    crusherHints_->showDrag(kTrayHintFrom, kTrayHintTo, isHandCrusher() ? 1 : 0);
    if (!isHandCrusher()) return;
    stopSpeaking();
    sayAfter(1, "Pour the ice cube into the ice crusher.mp3");
}

void Phase4_Part1::takeTray() {
    task_ = Task::CarryTray;
    TapButtonSound();
    crusherHints_->showArrow(crusher_->layout().mouthArrow);
    beginDrag({.carried = tray,
               // The hand crusher's arrow points lower than its mouth reaches.
               .advance =
                   [this] {
                       // Either test is enough: the tray's box meets the mouth, or the finger
                       // itself is at the arrow.
                       return tray->box().intersects(crusher_->layout().mouth) ||
                              crusherHints_->isAtArrow(touchPoint);
                   },
               .done = [this] { pourTray(); },
               .panelBackAtLift = true,
               .abandoned = [this] { returnTray(); }});
}

void Phase4_Part1::returnTray() {
    // Back to the task before the lift, so the tray can be taken again. The hint waits one second,
    // as long as the flight home.
    task_ = Task::TakeTray;
    ToolBackSound();
    tray->run(moveTo(1, kTrayHome));
    crusherHints_->showDrag(kTrayHintFrom, kTrayHintTo, 1);
}

void Phase4_Part1::pourTray() {
    task_ = Task::Watch;
    crusherHints_->clear();
    TapButtonSound();
    Touch_Method(3);
    // The move takes 0.2 seconds, and the tray lets go of its first cube after 0.2 seconds, so no
    // cube leaves before the tray is in place.
    tray->run(moveTo(0.2f, crusher_->layout().trayPourPlace));
    tray->pour([this](Sprite* cube, int index) { iceAction(cube, index); });
}

// Called by the tray once for each cube. The end is told by the index and not by a count, which
// works because cube 11 is released last, at 0.75 seconds, just after cube 5 at 0.7.
void Phase4_Part1::iceAction(Sprite* cube, int index) {
    tray->setZ(kPouringTrayZ);
    crusher_->takeCube(cube, index);
    if (index < IceTray::kCubeCount - 1) return;
    task_ = Task::CloseLid;
    stopSpeaking();
    sayAfter(0.2f, "Close the lid.mp3");
    crusherHints_->showTap(crusher_->layout().openLidHint, 0);
    exitTool(tray, Side::Right, 0.5f, 0.5f);
}

// Crushing

void Phase4_Part1::closeLid() {
    task_ = Task::Crush;
    TapButtonSound();
    Touch_Method(3);
    crusher_->closeLid();
    if (isHandCrusher()) {
        crusherHints_->showSwipe({600, 611}, {600, 735}, 0.7f);
    } else {
        crusherHints_->showTap({370, 635}, 2);
        sayAfter(2.3f, "Switch it on 2.mp3");
    }
}

void Phase4_Part1::crush() {
    task_ = Task::Watch;
    TapButtonSound();
    crusherHints_->clear();
    // The length comes from the crank's own turn, so a change to kTurnSeconds carries over to
    // here.
    if (isHandCrusher()) Touch_Method(HandCrusher::kTurnSeconds);
    crusher_->crush([this] { finishCrushing(); });
}

void Phase4_Part1::finishCrushing() {
    const CrusherLayout& layout = crusher_->layout();
    say("Empty it into the bowl.mp3");
    if (!isHandCrusher()) Touch_Method(3);
    enterTool(bowl_.bowl, Side::Right, layout.bowlWait, 0.5f);
    // The task stays at Watch until the jug has come to rest at its home. With the hand crusher
    // that is two seconds of waiting for the bowl plus kMoveSeconds.
    crusher_->jug()->run(delay(layout.bowlWait), moveTo(Crusher::kMoveSeconds, layout.jugHome),
                         [this] { task_ = Task::TakeJug; });
    crusherHints_->showDrag(kJugHintFrom, kJugHintTo, isHandCrusher() ? 2.5f : 1);
}

// Emptying the jug

void Phase4_Part1::takeJug() {
    task_ = Task::CarryJug;
    TapButtonSound();
    crusher_->liftJug();
    crusherHints_->showArrow(crusher_->layout().bowlArrow);
    // The drag ends as soon as the jug's box meets the bowl zone, without waiting for the finger
    // to lift. If it is given up before that, returnJug restores the earlier task.
    beginDrag({.carried = crusher_->jug(),
               .advance = [this] { return crusher_->jug()->box().intersects(kBowlZone); },
               .done = [this] { tipJug(); },
               .panelBackAtLift = true,
               .abandoned = [this] { returnJug(); }});
}

void Phase4_Part1::returnJug() {
    task_ = Task::TakeJug;
    ToolBackSound();
    crusher_->returnJug();
    crusherHints_->showDrag(kJugHintFrom, kJugHintTo, 0);
}

void Phase4_Part1::tipJug() {
    constexpr float kTipSeconds = 0.2f;
    task_ = Task::Watch;
    crusherHints_->clear();
    Touch_Method(1);
    tiltListener_->enabled = true;
    // Started when the jug has arrived, so the timer runs alongside the tipping. Both last 0.2
    // seconds, and the ice pours as the jug reaches its full angle.
    const auto pourSoon = [this] { scheduleOnce(kPourTimer, kTipSeconds, [this] { mix_ice_go_bowl(); }); };
    crusher_->jug()->run(moveTo(Crusher::kMoveSeconds, crusher_->layout().jugPourPlace), pourSoon,
                         rotateTo(kTipSeconds, Crusher::kTippedAngle));
}

void Phase4_Part1::onAcceleration(Vec2 tilt) {
    constexpr float kDegreesPerG = 2;
    logDebug("Acc X : %0.2f   || Y : %0.2f", tilt.x, tilt.y);
    Sprite* jug = crusher_->jug();
    // While the jug is moving or tipping by itself, readings are dropped, so that they do not
    // fight with the running action.
    if (jug->isBusy()) return;
    const float angle = jug->rotation() + kDegreesPerG * tilt.x;
    jug->setRotation(std::clamp(angle, 0.0f, Crusher::kTippedAngle));
    // This tests the sum before clamping. At 2 degrees per unit, a reading of 0.5 adds one degree,
    // and a jug already at the full angle pours on the next reading with a positive x.
    if (angle <= Crusher::kTippedAngle) return;
    tiltListener_->enabled = false;
    scheduleOnce(kPourTimer, 0, [this] { mix_ice_go_bowl(); });
}

void Phase4_Part1::mix_ice_go_bowl() {
    // A pour begun by the timer finds the listener still on. Turning it off here ends the tilting
    // for that path too.
    tiltListener_->enabled = false;
    crusher_->emptyJugInto(bowl_);
    run(repeat(2, SoundAction("Ice Pour in Cup.mp3", 1.04f, true)));
    bowl_.ice->run(delay(1), fadeIn(2), [this] { offerNextStep(); });
}

void Phase4_Part1::offerNextStep() {
    task_ = Task::GoOn;
    exitTool(crusher_->jug(), Side::Left, 0.5f, 0.5f);
    bowl_.bowl->run(delay(0.6f), moveTo(0.5f, {384, 462}));
    nextButton->run(delay(1.2f), fadeIn(0.2f), pulse(0.3f, 0.95f));
    // The 1.4 seconds are the button's wait of 1.2 plus its fade of 0.2, so the hint points at a
    // button that can be seen.
    hintNextButton(1.4f);
}

}  // namespace wembleton
