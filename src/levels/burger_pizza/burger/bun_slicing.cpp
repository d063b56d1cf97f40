/*
 * Runs the step in which a bun is sliced, in two drags. In the first the child carries the tool
 * knife to the bun, where it is hidden and the cutting knife is shown in its place. In the second
 * the cutting knife follows the cut path until that is complete, after which the halves part and
 * the next step begins. Which of the two knives is visible tells onPress() and letGo() how far the
 * child has come.
 */
#include "levels/burger_pizza/burger/bun_slicing.h"

#include <algorithm>

#include "levels/burger_pizza/burger/burger_layout.h"
#include "levels/burger_pizza/burger/patty_frying.h"

namespace wembleton {
namespace {

constexpr const char* kKnife = "BGR1_Knife.png";
constexpr Vec2 kKnifeHome{173, 352};
constexpr Vec2 kKnifeEntry{300, 0};
/// The knife is dropped by the middle of its blade, which lies this far from the finger.
constexpr Vec2 kFingerToBlade{50, 160};
constexpr Rect kKnifeDropZone{450, 425, 150, 150};
constexpr Vec2 kDropArrow{506, 557};
constexpr Vec2 kCutStart{528, 286};
/// The cutting guide's place and scale are those that its drawing was cut out at.
constexpr Vec2 kGuidePlace{338, 471};
constexpr float kGuideScale = 0.6f;
constexpr Vec2 kCutHintStroke{-293, 78};
constexpr float kLeftmostHint = 40;

/// Enough to leave a 3:4 screen.
constexpr float kTopHalfFlight = 800;

// The cutting knife shares the bottom half's depth, which puts it beneath the top half.
constexpr int kBottomHalfZ = 2;
constexpr int kTopHalfZ = 3;

/// Round the near side of the bun.
constexpr CutPath::Waypoint kCutWaypoints[] = {
    {1, {501, 495}},   {9, {488, 479}},   {17, {472, 468}},  {25, {441, 455}}, {33, {408, 450}},
    {41, {382, 447}},  {49, {358, 446}},  {57, {334, 444}},  {60, {320, 443}}, {65, {302, 447}},
    {73, {271, 447}},  {81, {249, 449}},  {89, {223, 454}},  {97, {206, 464}}, {105, {193, 474}},
    {113, {186, 478}}, {121, {180, 488}}, {126, {176, 492}},
};
constexpr Vec2 kCutToHandle{0, -200};

Action knifePulse() {
    return pulse(0.5f, 1.1f);
}

}  // namespace

BurgerView1::BurgerView1()
    : KitchenStep(burger::kBackground, Hints::OverControlPanel),
      cut_(CutPath::through(kCutWaypoints), Side::Left, kCutToHandle) {}

void BurgerView1::Create_PlayArea() {
    createSprite(this, burger::kBoard, burger::kBoardPlace);
    createSprite(this, burger::kBottomBun, burger::kBottomBunPlace, kBottomHalfZ);
    topHalf_ = createSprite(this, burger::kTopBun, {335, 549}, kTopHalfZ);
    guide_ = createSprite(this, "BGR1_Line.png", kGuidePlace, kTopHalfZ);
    guide_->setScale(kGuideScale);

    cuttingKnife_ = createSprite(this, kKnife, kCutStart, kBottomHalfZ);
    cuttingKnife_->setAnchor({0.5f, 0.3f});
    cuttingKnife_->hide();
    crumbs_ = AddParticle(cuttingKnife_, "Cutting.plist", {62, 401}, {.z = 2});

    // Starts off to the left, at x = 173 - 300 = -127, and slides in to its home after a second.
    toolKnife_ = createSprite(this, kKnife, kKnifeHome - kKnifeEntry, kOverlayZ);
    toolKnife_->setAnchor({0.5f, 0.4f});
    toolKnife_->run(delay(1), moveBy(0.5f, kKnifeEntry));
    // A run of its own, so that the knife pulses while it slides.
    toolKnife_->run(knifePulse());
    hints_->after(2, [this] { showHowToTakeKnife(0); });
}

void BurgerView1::Start_Vocal() {
    say("Let's make a burger.mp3");
    sayAfter(1.5f, "Slice the bun into two part.mp3");
}

void BurgerView1::onPress() {
    if (toolKnife_->isVisible() && isTouched(toolKnife_)) {
        pickUpKnife();
    } else if (cuttingKnife_->isVisible() && !cut_.isComplete() && isTouched(cuttingKnife_)) {
        takeHoldOfCut();
    }
}

void BurgerView1::pickUpKnife() {
    TapSound();
    // The pulse, and a slide that has not ended yet, would otherwise go on moving the knife under
    // the finger.
    toolKnife_->stopActions();
    hints_->HideHint();
    hints_->ShowArrowHint(kDropArrow, 0);
    beginDrag({.carried = toolKnife_,
               .advance = [this] { return isKnifeAtBun(); },
               .done = [this] { layKnifeOnBun(); },
               .abandoned = [this] { returnKnife(); }});
}

bool BurgerView1::isKnifeAtBun() const {
    // A small child takes the finger to the arrow, not the blade.
    return kKnifeDropZone.contains(touchPoint + kFingerToBlade) || hints_->isAtArrow(touchPoint);
}

void BurgerView1::layKnifeOnBun() {
    Touch_Method(kHandOverSeconds);
    toolKnife_->hide();
    cuttingKnife_->show();
    hints_->HideHint();
    showHowToCut(0.5f);
}

void BurgerView1::showHowToTakeKnife(float wait) {
    hints_->ShowHandHint(wait, kKnifeHome, kDropArrow);
}

void BurgerView1::showHowToCut(float wait) {
    const Vec2 handle = cuttingKnife_->position();
    const Vec2 end = handle + kCutHintStroke;
    // From the start of the cut the stroke ends at x = 528 - 293 = 235. Once the handle is left of
    // x = 333 the end is held at 40, so that the hand stays in view.
    hints_->ShowHandHint(wait, handle, {std::max(end.x, kLeftmostHint), end.y});
}

void BurgerView1::returnKnife() {
    letGo();
    Touch_Method(kHandOverSeconds);
    toolKnife_->run(moveTo(0.2f, kKnifeHome));
    // Picking the knife up stopped its pulse, so it is started again here.
    toolKnife_->run(knifePulse());
}

void BurgerView1::takeHoldOfCut() {
    TapSound();
    // This can happen many times in one cut. Letting go neither moves the knife nor resets cut_,
    // so the child resumes from where the knife stands.
    cut_.takeHold(touchPoint);
    beginDrag({.advance = [this] { return cutFurther(); },
               .done = [this] { finishCut(); },
               .abandoned = [this] { letGo(); }});
}

bool BurgerView1::cutFurther() {
    // Hint and sound react only to a move that advances the cut, not to a finger that merely rests
    // on the knife.
    if (cut_.advance(cuttingKnife_, touchPoint)) {
        hints_->HideHint();
        cutSound_.play();
    }
    return cut_.isComplete();
}

void BurgerView1::finishCut() {
    cutSound_.stop();
    guide_->hide();
    AddParticleWithDelay(this, burger::kBottomBunPlace, 0.1f);
    topHalf_->run(bounceOut(moveBy(2, {0, kTopHalfFlight + HeightAdjust})));
    // Half a second of moving and 1.5 of waiting add up to the 2 seconds that the top half takes
    // to fly off, so the step changes when it is gone.
    cuttingKnife_->run(moveBy(0.5f, {-500, 0}), delay(1.5f), [] { goTo<BurgerView2>(); });
}

void BurgerView1::letGo() {
    cutSound_.stop();
    crumbs_->stop();
    hints_->HideHint();
    // Also reached through returnKnife(), when the cutting knife is still hidden and the child has
    // to be shown the first drag again.
    if (cuttingKnife_->isVisible()) {
        showHowToCut(kReminderSeconds);
    } else {
        showHowToTakeKnife(kReminderSeconds);
    }
}

}  // namespace wembleton
