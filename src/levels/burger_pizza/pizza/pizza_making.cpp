/*
 * Takes the pizza from dough to cheese. `onPress` lets `stage_` decide which object answers a
 * touch, and the routine that ends one stage sets the next: the pin is laid on the dough and
 * rolled until the base has been squashed four times, then come the sauce, the toppings one by one
 * and the cheese. Pin and spoon are carried by sprites of their own, while the resting pin is
 * hidden and the pot changes its picture. Dropping the cheese leads on to the next view.
 */
#include "levels/burger_pizza/pizza/pizza_making.h"

#include "levels/burger_pizza/pizza/pizza_baking.h"
#include "levels/burger_pizza/pizza/pizza_layout.h"

namespace wembleton {
namespace {

constexpr Vec2 kBasePlace{495, 408};
constexpr Vec2 kPinSlot{258, 573};
/// The sauce stands here, and later the cheese.
constexpr Vec2 kPotSlot{868, 220};
/// Over the dough, where the pin and then the spoon are to go.
constexpr Vec2 kPinArrow{504, 457};
constexpr Vec2 kSpoonArrow{512, 470};
/// Once round the base from the arrow, as the hand shows the spoon going.
constexpr Vec2 kSauceRound[] = {{620, 410}, {500, 320}, {390, 410}, {500, 520}, {620, 410}, {512, 470}};

constexpr Vec2 kPinOnDough{486, 378};
constexpr int kPinFrames = 25;
constexpr int kSquashesNeeded = 4;
/// How far past the middle of the dough the hand rolls.
constexpr float kRollStroke = 90;
/// Above and below these heights the pin follows the finger only sideways.
constexpr float kLowestRoll = 200;
constexpr float kHighestRoll = 600;
constexpr float kViewRight = 1024;

constexpr const char* kPotWithSpoon = "Pizza2_PanelTool2.png";
// The scoop is below and to the left of the finger: with the finger at {620, 560} the sauce is
// rubbed at {500, 400}.
constexpr Vec2 kFingerToScoop{-120, -160};
constexpr RubToCover::Rules kSauceRules{
    .spots = pizza::kSauceSpots, .spotsNeeded = std::size(pizza::kSauceSpots), .opacityPerMove = 3};

struct Topping {
    const char* voice;
    std::span<const Vec2> places;
};

// In the order of serving. Panel and pictures count toppings from 1, so number 1 is row 0 here,
// and `kPanelSlots` needs a slot for each row.
constexpr Topping kToppings[] = {
    {"now decorate diced onion.mp3", pizza::kOnionPlaces},
    {"Add some tomato slice.mp3", pizza::kTomatoPlaces},
    {"Olices will be great.mp3", pizza::kOlivePlaces},
    {"Now add some diced capsicum.mp3", pizza::kCapsicumPlaces},
    {"Add meat peaces.mp3", pizza::kMeatPlaces},
};
constexpr int kToppingCount = std::size(kToppings);
constexpr Vec2 kPanelSlots[] = {{112, 605}, {112, 485}, {112, 365}, {112, 245}, {112, 125}};

constexpr int kOnBaseZ = 1;
constexpr int kCheeseZ = 2;

// The pictures count from 1: number 1 is the untouched dough, number 5 the base after four
// squashes.
std::string baseAfter(int squashes) {
    return numbered("Pizza2_rollimg%d.png", squashes + 1);
}

}  // namespace

PizzaView2::PizzaView2() : PizzaStep("Donuts2_Bg.png") {}

void PizzaView2::Create_PlayArea() {
    // Waits beyond the left edge. The move by 1000 in `finishRolling` brings it to x = 415.
    board_ = createSprite(this, "Donuts2_Plate.png", {-585, 350});
    base_ = createSprite(this, baseAfter(0), kBasePlace);
    restingPin_ = createSprite(this, "Donuts2_PanelTool1.png", kPinSlot + kOffToTheRight);
    saucePot_ = createSprite(this, kPotWithSpoon, kPotSlot + kOffToTheRight);
    cheeseBowl_ = createSprite(this, "Pizza2_PanelTool3.png", kPotSlot + kOffToTheRight);
    pin_ = addCarried("Donuts2_MoveTool1.png");
    spoon_ = addCarried("Pizza2_MoveTool2.png", {0.8f, 0.8f});

    Sprite* sauce = createSprite(this, "Pizza2_PizzaSauce.png", {506, 403});
    sauce->setOpacity(0);
    sauce_.emplace(sauce, kSauceRules);
    panel_ = add<ToolPanel>(ToolPanel::Edge::Right, "Pizza2_SubpanelItem%d.png", kPanelSlots);
    cheese_ = addChild(make<GratedCheese>(), kCheeseZ);

    restingPin_->run(delay(1), ToolEntrySound, moveTo(0.5f, kPinSlot));
    hints_->ShowHandHint(1.5f, kPinSlot, kPinArrow);
}

void PizzaView2::Start_Vocal() {
    say("make alte round shape of the dog.mp3");
}

void PizzaView2::onPress() {
    switch (stage_) {
        case Stage::PlacingPin:
            if (isTouched(restingPin_)) pickUpPin();
            break;
        case Stage::Rolling:
            if (isTouched(pin_)) takeHoldOfPin();
            break;
        case Stage::Sauce:
            if (isTouched(saucePot_)) pickUpSpoon();
            break;
        case Stage::Toppings:
            if (const int number = panel_->offeredAt(touchPoint); number != ToolPanel::kNoTool)
                placeTopping(number);
            break;
        case Stage::Cheese:
            if (isTouched(cheeseBowl_)) dropCheese();
            break;
        case Stage::Done: break;
    }
}

// Rolling

void PizzaView2::pickUpPin() {
    TapSound();
    restingPin_->hide();
    pin_->setPosition(touchPoint);
    hints_->HideHint();
    hints_->ShowArrowHint(kPinArrow, 0);
    beginDrag({.carried = pin_,
               .advance = [this] { return pin_->box().intersects(hints_->arrowBox()); },
               .done = [this] { layPinOnDough(); },
               .abandoned = [this] { putPinBack(); }});
}

void PizzaView2::layPinOnDough() {
    stage_ = Stage::Rolling;
    pin_->setPosition(kPinOnDough);
    pin_->setZ(kOnBaseZ);
    hints_->HideHint();
    hints_->ShowHandHint(0.2f, {495, 405}, {500, 322});
}

void PizzaView2::putPinBack() {
    Touch_Method(kHandOverSeconds);
    park(pin_);
    restingPin_->show();
    hints_->HideHint();
    hints_->ShowHandHint(kReminderSeconds, kPinSlot, kPinArrow);
}

void PizzaView2::takeHoldOfPin() {
    TapSound();
    hints_->HideHint();
    // `grip` is the gap between pin and finger at the first touch. It stays the same for the whole
    // drag, so the pin does not jump to the finger.
    beginDrag({.advance = [this, grip = pin_->position() - touchPoint] { return roll(grip); },
               .done = [this] { finishRolling(); },
               .abandoned = [this] { interruptRolling(); }});
}

void PizzaView2::interruptRolling() {
    // A squash that is cut short does not count.
    base_->stopActions();
    const Vec2 pin = getMidPoint(pin_);
    // The hand goes from the pin to the far side of the dough: from a height of 350 up to 408 + 90
    // = 498, from 450 down to 318.
    remindToRub({pin, kBasePlace + Vec2{0, pin.y < kBasePlace.y ? kRollStroke : -kRollStroke}});
}

bool PizzaView2::roll(Vec2 grip) {
    const Vec2 wanted = touchPoint + grip;
    const bool isLevelWithDough = touchPoint.y >= kLowestRoll && touchPoint.y <= kHighestRoll;
    const bool isBesideView = touchPoint.x < 0 || touchPoint.x > kViewRight;
    // With the finger at {500, 650} the pin moves sideways but keeps its height. Once the finger
    // is past the left or right edge, the pin follows in both directions again.
    pin_->setPosition({wanted.x, isLevelWithDough || isBesideView ? wanted.y : pin_->position().y});

    // The last frame looks like the first, which is therefore skipped from the second turn on.
    pinFrame_ = pinFrame_ == kPinFrames ? 2 : pinFrame_ + 1;
    pin_->setPicture(numbered("Pizza2_RollerAnim%d.png", pinFrame_));
    rollSound_.play();

    // Checked before another squash can begin. The count goes up only when a squash has run out,
    // so the fourth is complete here, and the stage ends with the finger's next move.
    if (squashesDone_ == kSquashesNeeded) return true;
    if (!base_->isBusy() && pin_->box().intersects(base_->box())) squashDough();
    return false;
}

void PizzaView2::squashDough() {
    constexpr float kBeat = 0.15f;
    const Action squash = sequence(scaleTo(kBeat, 0.9f, 1.1f), scaleTo(kBeat, 1), scaleTo(kBeat, 1.1f, 0.9f),
                                   scaleTo(kBeat, 1));
    base_->setPicture(baseAfter(squashesDone_));
    // Two squashes of 4 × 0.15 seconds take 1.2 seconds, and `roll` starts no other meanwhile, so
    // the dough needs at least 4.8 seconds of rolling.
    base_->run(repeat(2, squash), [this] { ++squashesDone_; });
}

void PizzaView2::finishRolling() {
    stage_ = Stage::Sauce;
    Touch_Method(2);
    // The flattest picture is first shown here, because `squashDough` sets the one for the count
    // before its own turn.
    base_->setPicture(baseAfter(kSquashesNeeded));
    AddParticleWithDelay(this, kBasePlace, 0.2f);
    ToolEntrySound();
    pin_->run(moveTo(0.2f, kPinSlot), vanish(), [this] {
        restingPin_->show();
        // The base is lifted for the board to slide under it.
        board_->run(delay(1), ToolEntrySound, moveBy(1, {1000, 0}));
        // The board slides from 1 to 2 seconds and the base is enlarged from 1.3 to 2.3, so the
        // board has come to rest before the sauce is offered.
        base_->run(delay(1.3f), scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1), [this] { offerSauce(); });
    });
}

// Sauce

void PizzaView2::offerSauce() {
    say("spread this paste in a round shape.mp3");
    ToolEntrySound();
    saucePot_->run(moveTo(0.5f, kPotSlot), [this] {
        // A quick child has taken the spoon already.
        if (isParked(spoon_)) showHowToSpread(0);
    });
}

void PizzaView2::showHowToSpread(float wait) {
    // To the base, and then round it without lifting.
    std::vector<Vec2> path{kPotSlot, kSpoonArrow};
    for (const Vec2 point : kSauceRound) path.push_back(point);
    hints_->after(wait, [this, path = std::move(path)] { hints_->ShowHandHint(path); });
}

void PizzaView2::pickUpSpoon() {
    TapSound();
    saucePot_->setPicture("Pizza2_PanelTool2_1.png");
    spoon_->setPosition(touchPoint);
    hints_->HideHint();
    hints_->ShowArrowHint(kSpoonArrow, 0);
    beginDrag({.carried = spoon_,
               .advance = [this] { return spreadSauce(); },
               .done = [this] { finishSauce(); },
               .abandoned = [this] { putSpoonBack(); }});
}

bool PizzaView2::spreadSauce() {
    const Rect brush = RubToCover::brushAt(touchPoint + kFingerToScoop);
    // The hint shows the way to the base, so it stays until the scoop gets there.
    if (brush.intersects(base_->box())) {
        hints_->HideHint();
        spreadSound_.play();
    }
    return sauce_->rub(brush);
}

// `sauce_` is left as it is, so the next try goes on from what has been spread.
void PizzaView2::putSpoonBack() {
    Touch_Method(kHandOverSeconds);
    park(spoon_);
    saucePot_->setPicture(kPotWithSpoon);
    hints_->HideHint();
    showHowToSpread(kReminderSeconds);
}

void PizzaView2::finishSauce() {
    constexpr float kLockSeconds = 2;
    stage_ = Stage::Toppings;
    Touch_Method(kLockSeconds);
    AddParticleWithDelay(this, kBasePlace, 0.5f);
    park(spoon_);
    saucePot_->run(ImageChange(kPotWithSpoon, 0.1f), delay(0.5f), ToolEntrySound,
                   moveBy(0.5f, kOffToTheRight));

    panel_->open(kToppingCount, false);
    after(ToolPanel::kOpeningDelay, ToolExitSound);
    offerTopping(1);
    // Waits out the lock, so the hand does not ask for a tap that would not count.
    hints_->after(kLockSeconds, [this] { hints_->ShowHandTappedHint(0, {909, 692}); });
}

// Toppings and cheese

void PizzaView2::offerTopping(int number) {
    panel_->enable_Tool(number);
    say(kToppings[number - 1].voice);
}

void PizzaView2::placeTopping(int number) {
    Touch_Method(kHandOverSeconds);
    hints_->HideHint();
    audio().playEffect("common pick.mp3");
    for (const Vec2 place : kToppings[number - 1].places) {
        createSprite(this, numbered("Pizza2_SubpanelMoveItem%d.png", number), place, kOnBaseZ)
            ->run(jumpBy(0.5f, {}, 10));
    }
    audio().playEffect("common fruit put .mp3");
    AddParticleWithDelay(this, kBasePlace, 0.6f);

    // Has to come before `offerTopping`, which enables the next tool.
    panel_->disable_Tool();
    panel_->tickOff(number, 0, kBasePlace);
    // The last topping leaves here, so `number + 1` below stays within the toppings and the slots.
    if (number == kToppingCount) return offerCheese();
    offerTopping(number + 1);
    hints_->ShowHandTappedHint(2, panel_->slotPosition(number + 1));
}

void PizzaView2::offerCheese() {
    stage_ = Stage::Cheese;
    panel_->slideOut(2);
    // The bowl waits for the same two seconds that are given to the panel, which is at the right
    // edge too.
    cheeseBowl_->run(delay(2), moveTo(0.5f, kPotSlot), [this] {
        say("Now apply moserela cheese on it.mp3");
        hints_->ShowHandTappedHint(0, kPotSlot);
    });
}

void PizzaView2::dropCheese() {
    stage_ = Stage::Done;
    TapSound();
    hints_->HideHint();
    cheese_->drop();
    AddParticleWithDelay(this, kBasePlace, 2.8f);

    // A tap can catch the bowl still sliding in. Stopping it also drops the callback at the end of
    // the slide, so the request for cheese and the hand do not come after the cheese.
    cheeseBowl_->stopActions();
    cheeseBowl_->setOpacity(150);
    // The slowest shred lands after 2.2 seconds, well before the bowl leaves at 4.
    cheeseBowl_->run(delay(4), moveBy(0.5f, kOffToTheRight), [] { goTo<PizzaView3>(); });
}

}  // namespace wembleton
