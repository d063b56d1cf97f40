/*
 * Leads the child through frying as a chain of states: light the stove, drop butter and patty into
 * the pan, stir until the oil is gone, then lay the spatula under the patty and tap, twice over.
 * awaiting_ names the one thing that reacts to a press, and each finished action moves it on,
 * often from a callback at the end of an animation. Butter, patty and spatula are dragged, and a
 * drag given up leaves the state as it was, so the child can try again. The second flip ends the
 * step and opens BurgerView3.
 */
#include "levels/burger_pizza/burger/patty_frying.h"

#include "levels/burger_pizza/burger/burger_assembly.h"
#include "levels/burger_pizza/burger/burger_layout.h"

namespace wembleton {
namespace {

constexpr Vec2 kTrayOffStage{1174, 421};
constexpr Vec2 kTrayEntry{-500, 0};
constexpr Vec2 kTrayArrow{670, 495};
// Comes to {674, 421}. The same entry, negated, takes the tray off again.
constexpr Vec2 kTrayPlace = kTrayOffStage + kTrayEntry;
constexpr Vec2 kPanRing{375, 591};
constexpr Vec2 kButterInPan{374, 589};
// Has to outlast the change of fat in FryingPan::melt(): the pool is full at 3.6 seconds and the
// oil at 5.6. Stirring counts the oil's opacity down, so it must not begin while that is still
// fading in.
constexpr float kMeltLockSeconds = 6.5f;

constexpr Vec2 kSpatulaHome{725, 530};
constexpr Vec2 kSpatulaEntry{-1000, 0};
constexpr Vec2 kSpatulaUnderPatty{485, 715};
constexpr Vec2 kFlipArrow{455, 700};
/// Under the patty, where the arrow points while the spatula is carried.
constexpr Vec2 kUnderPattyArrow = FryingPan::kMiddle + Vec2{0, 80};
constexpr float kFlipLockSeconds = 2;

// These three keep their order: the cooked patty, the hints above it, and above both the spatula
// as it first comes in.
constexpr int kCookedSideUpZ = 103;
constexpr int kHintsOverPattyZ = 110;
constexpr int kSpatulaZ = 115;

/// Once round the pan. Stirring counts on through several laps, and then goes back to the repeat.
constexpr Vec2 kStirLap[] = {
    {377, 536}, {348, 540}, {329, 545}, {297, 568}, {285, 585}, {286, 603}, {299, 621},
    {322, 636}, {349, 646}, {392, 645}, {415, 628}, {439, 612}, {461, 588}, {453, 570},
    {441, 557}, {423, 547}, {408, 541}, {388, 536}, {374, 535},
};
// These are running counts, not indexes into the lap. The count goes from 15 to 47, then from 9 to
// 47 again and again. With 19 points in the lap, 47 and 9 both fall on point 9, so the patty rests
// there for one step instead of jumping.
constexpr int kStirStart = 15;
constexpr int kStirRepeat = 9;
constexpr int kStirEnd = 48;

Action spatulaPulse() {
    return pulse(0.3f, 1.1f);
}

Action sizzleWobble() {
    return forever(scaleTo(0.1f, 1, 0.98f), scaleTo(0.1f, 1), scaleTo(0.1f, 0.98f, 1), scaleTo(0.1f, 1));
}

Vec2 middleOfBottomEdge(const Rect& box) {
    return {box.center().x, box.bottom()};
}

}  // namespace

BurgerView2::BurgerView2() : KitchenStep(burger::kBackground), stirPosition_(kStirStart) {}

void BurgerView2::Create_PlayArea() {
    // The pan adds its sprites to this view as it is built, so it is made here and not in the
    // constructor.
    pan_.emplace(this);
    // Starts at {1725, 530}, from where the entry move brings it to its home.
    spatula_ = createSprite(this, "BGR2_Spoon.png", kSpatulaHome - kSpatulaEntry, kSpatulaZ);
    spatula_->setAnchor({0.8f, 0.8f});
    cookedPatty_ = createSprite(this, "BGR2_MoveTool2_1.png", FryingPan::kMiddle, FryingPan::kContentsZ);
    cookedPatty_->setOpacity(0);
    // The anchor is the point that sits at the finger. With y at -0.25 the butter floats a quarter
    // of its height above it, and with 0 the patty stands on it.
    butter_ = addServing(1, {0.5f, -0.25f});
    patty_ = addServing(2, {0.5f, 0});
    hints_->ShowHandTappedHint(1, pan_->stoveSwitch()->position());
}

void BurgerView2::Start_Vocal() {
    say("turn on the stove.mp3");
}

// Handlers that start a timed sequence set Nothing first, so a second press cannot start it again;
// the callback at the end sets the next state.
void BurgerView2::onPress() {
    switch (awaiting_) {
        case Awaiting::Nothing: break;
        case Awaiting::Switch:
            if (isTouched(pan_->stoveSwitch())) lightStove();
            break;
        case Awaiting::Butter:
            if (isTouched(butter_.tray)) takeButter();
            break;
        case Awaiting::Patty:
            if (isTouched(patty_.tray)) takePatty();
            break;
        case Awaiting::Stirring:
            if (isTouched(patty_.item)) beginStirring();
            break;
        case Awaiting::Spatula:
            if (isTouched(spatula_)) pickUpSpatula();
            break;
        case Awaiting::Flip:
            if (isTouched(spatula_)) flip();
            break;
    }
}

// The trays

BurgerView2::Serving BurgerView2::addServing(int number, Vec2 itemAnchor) {
    const std::string fullTray = numbered("BGR2_Tool%d.png", number);
    return {.fullTray = fullTray,
            .tray = createSprite(this, fullTray, kTrayOffStage),
            .item = addCarried(numbered("BGR2_MoveTool%d.png", number), itemAnchor)};
}

// The drag holds on to `serving` by reference, so pass a member such as butter_ and not a
// temporary. `target` is a function because it is asked anew at each check.
void BurgerView2::takeFromTray(const Serving& serving, const std::function<Rect()>& target,
                               Callback dropped) {
    TapSound();
    hints_->HideHint();
    hints_->ShowRoundHint(kPanRing, 0);
    serving.tray->setPicture("BGR2_Tool.png");
    serving.item->setPosition(touchPoint);
    beginDrag({.carried = serving.item,
               .advance = [&serving, target] { return serving.item->box().intersects(target()); },
               .done = std::move(dropped),
               .abandoned = [this, &serving] { returnToTray(serving); }});
}

void BurgerView2::returnToTray(const Serving& serving) {
    // Comes first, because it hides the arrow that pointAtTray() then shows again.
    letGo();
    serving.tray->setPicture(serving.fullTray);
    park(serving.item);
    pointAtTray(kReminderSeconds);
}

void BurgerView2::pointAtTray(float wait) {
    hints_->ShowArrowHint(kTrayArrow, 0);
    showHowToFillPan(wait);
}

void BurgerView2::showHowToFillPan(float wait) {
    hints_->ShowHandHint(wait, kTrayPlace, kPanRing);
}

void BurgerView2::sendTrayAway(const Serving& serving) {
    hints_->HideRoundHint();
    audio().playEffect(burger::kPutDownSound);
    ToolExitSound();
    serving.tray->run(moveBy(0.5f, -kTrayEntry));
}

void BurgerView2::letGo() {
    Touch_Method(kHandOverSeconds);
    hints_->HideArrowHint();
    hints_->HideRoundHint();
}

// Butter and patty

void BurgerView2::lightStove() {
    awaiting_ = Awaiting::Nothing;
    hints_->HideHint();
    pan_->switchOn([this] { offerButter(); });
}

void BurgerView2::offerButter() {
    awaiting_ = Awaiting::Butter;
    ToolEntrySound();
    butter_.tray->run(easeIn(2, moveBy(0.5f, kTrayEntry)));
    say("Add some butter to frying pan.mp3");
    hints_->after(1, [this] { pointAtTray(0); });
}

void BurgerView2::takeButter() {
    const auto bowl = [] { return FryingPan::kBowl; };
    takeFromTray(butter_, bowl, [this] { meltButter(); });
}

void BurgerView2::meltButter() {
    // The patty is not awaited yet: offerPatty() sets that once the pool has grown.
    awaiting_ = Awaiting::Nothing;
    Touch_Method(kMeltLockSeconds);
    sendTrayAway(butter_);
    butter_.item->setPosition(kButterInPan);
    pan_->melt(butter_.item, [this] { offerPatty(); });
    // The patty's tray comes in before the melting gives input back, and the hand waits for that.
    hints_->after(kMeltLockSeconds, [this] { showHowToFillPan(0); });
}

void BurgerView2::offerPatty() {
    awaiting_ = Awaiting::Patty;
    AddParticleWithDelay(this, FryingPan::kPoolPlace, 0.3f);
    ToolEntrySound();
    patty_.tray->run(moveBy(0.5f, kTrayEntry));
    say("Fry the beef properly & let it soak the butter.mp3");
    hints_->ShowArrowHint(kTrayArrow, 0);
}

void BurgerView2::takePatty() {
    // The ring goes up only in takeFromTray(), so its box is read during the drag and not here.
    const auto ring = [this] { return hints_->roundBox(); };
    takeFromTray(patty_, ring, [this] { fryPatty(); });
}

void BurgerView2::fryPatty() {
    awaiting_ = Awaiting::Stirring;
    sendTrayAway(patty_);
    pan_->startSizzling();
    // The butter has shrunk to nothing, but its sprite still marks where the drift left it, at
    // {364, 599}.
    AddParticle("FryPanThrowVeg.plist", this, butter_.item->position());

    // The patty was carried by its bottom edge. Without the change it would sit half its height
    // too high in the pan and turn about its edge in the flip.
    patty_.item->setAnchor({0.5f, 0.5f});
    patty_.item->setPosition(FryingPan::kMiddle);
    patty_.item->run(sizzleWobble());
    // Still transparent, but already moving when the first flip brings it into view.
    cookedPatty_->run(sizzleWobble());
    hints_->setZ(kHintsOverPattyZ);
    remindToRub({std::begin(kStirLap), std::end(kStirLap)}, 0.5f);
}

// Stirring

void BurgerView2::beginStirring() {
    TapSound();
    hints_->HideHint();
    patty_.item->setPosition(touchPoint);
    // Nothing is named as carried, because stir() places the patty on the lap itself, wherever the
    // finger goes.
    beginDrag({.advance = [this] { return stir(); },
               .done = [this] { finishStirring(); },
               .abandoned = [this] { interruptStirring(); }});
}

// Only the patty's position is reset. The oil left and stirPosition_ stay, so the next stroke goes
// on from there.
void BurgerView2::interruptStirring() {
    letGo();
    patty_.item->setPosition(FryingPan::kMiddle);
    remindToRub({std::begin(kStirLap), std::end(kStirLap)});
}

// Moves the patty one point along the lap and soaks up one unit of oil. The drag is done when the
// pan is dry, however many laps that takes.
bool BurgerView2::stir() {
    if (stirPosition_ == kStirEnd) stirPosition_ = kStirRepeat;
    patty_.item->setPosition(kStirLap[stirPosition_++ % std::ssize(kStirLap)]);
    return pan_->soakUpOil();
}

void BurgerView2::finishStirring() {
    awaiting_ = Awaiting::Spatula;
    patty_.item->setPosition(FryingPan::kMiddle);
    AddParticleWithDelay(this, FryingPan::kOilPlace, 0.1f);
    // The spatula arrives after 1.5 seconds, just as the hand starts to show its use.
    spatula_->run(delay(1), ToolEntrySound, moveBy(0.5f, kSpatulaEntry));
    spatula_->run(spatulaPulse());
    say("Now Flip the beef.mp3");
    showHowToLaySpatula(1.5f);
}

void BurgerView2::showHowToLaySpatula(float wait) {
    hints_->ShowHandHint(wait, kSpatulaHome, kUnderPattyArrow);
}

// Flipping

void BurgerView2::pickUpSpatula() {
    TapSound();
    // Ends the pulse and any move still under way, which would otherwise pull the spatula from the
    // finger.
    spatula_->stopActions();
    spatula_->setPosition(touchPoint);
    hints_->HideHandHint();
    hints_->ShowArrowHint(kUnderPattyArrow, 0);
    beginDrag({.carried = spatula_,
               .advance = [this] { return isSpatulaAtPatty(); },
               .done = [this] { slideSpatulaUnderPatty(); },
               .abandoned = [this] { returnSpatula(); }});
}

// The cooked patty lies in the middle of the pan from the start, though transparent, so its box
// serves for both flips.
bool BurgerView2::isSpatulaAtPatty() const {
    // A small child takes the finger to the arrow, not the spatula's head.
    return cookedPatty_->box().contains(middleOfBottomEdge(spatula_->box())) || hints_->isAtArrow(touchPoint);
}

void BurgerView2::slideSpatulaUnderPatty() {
    awaiting_ = Awaiting::Flip;
    spatula_->setPosition(kSpatulaUnderPatty);
    // One below the cooked patty, which is 2 - 1 = 1 before the first flip and 103 - 1 = 102
    // before the second.
    spatula_->setZ(cookedPatty_->z() - 1);
    hints_->ShowArrowHint(kFlipArrow, 0);
    // The arrow shows where, and the hand that a tap flips it.
    hints_->ShowHandTappedHint(kReminderSeconds, kFlipArrow);
}

void BurgerView2::returnSpatula() {
    letGo();
    spatula_->run(moveTo(0.4f, kSpatulaHome));
    // Picking the spatula up stopped the pulse, so it is started again.
    spatula_->run(spatulaPulse());
    showHowToLaySpatula(kReminderSeconds);
}

// Serves both flips, and flips_ tells them apart: the first tosses the raw patty and shows the
// cooked side, the second tosses the cooked one and ends the step.
void BurgerView2::flip() {
    const bool isFirstFlip = ++flips_ == 1;
    awaiting_ = Awaiting::Nothing;
    Touch_Method(kFlipLockSeconds);
    hints_->HideArrowHint();
    hints_->HideHandHint();
    audio().playEffect("food item flip in pan.mp3");

    Sprite* patty = isFirstFlip ? patty_.item : cookedPatty_;
    // No net travel and one full turn, so the patty comes down upright where it was.
    patty->run(together(jumpBy(1, {}, 270), rotateBy(1, -360)));

    const auto startPulsing = [this] { spatula_->run(spatulaPulse()); };
    const auto land = [this, isFirstFlip] { isFirstFlip ? showCookedSide() : finishFrying(); };
    // `land` runs after 0.2 + 0.2 + 0.4 = 0.8 seconds, when the spatula is home, while the toss
    // takes a full second. The pulse is started by a callback and runs beside the move.
    spatula_->run(rotateBy(0.2f, 30), rotateBy(0.2f, -30), startPulsing, moveTo(0.4f, kSpatulaHome), land);
}

void BurgerView2::showCookedSide() {
    // Back to the spatula for the second round, which runs through the same methods.
    awaiting_ = Awaiting::Spatula;
    patty_.item->run(fadeOut(0.1f));
    cookedPatty_->run(fadeIn(0.1f));
    cookedPatty_->setZ(kCookedSideUpZ);
    // Once the flip no longer holds input.
    showHowToLaySpatula(kFlipLockSeconds);
}

// Counted from here, the stove goes off at 1.5 seconds, the spatula is gone at 3 and the next step
// opens at 3.5. awaiting_ stays at Nothing, so no press interferes.
void BurgerView2::finishFrying() {
    AddParticleWithDelay(this, cookedPatty_->position() - Vec2{0, 40}, 1.5f);
    spatula_->stopActions();
    spatula_->after(1.5f, [this] {
        pan_->switchOff();
        spatula_->run(delay(1), ToolExitSound, moveBy(0.5f, -kSpatulaEntry));
        after(2, [] { goTo<BurgerView3>(); });
    });
}

}  // namespace wembleton
