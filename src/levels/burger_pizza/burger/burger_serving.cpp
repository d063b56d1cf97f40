/*
 * Runs the serving as two stages driven by the panel: a tap on the fries drops them onto the
 * plate, then the ketchup bottle is dragged there. onPress() acts on the tool the panel reports as
 * offered, so enabling and disabling tools sets the order. Letting go early puts the bottle back
 * and repeats the hint, while reaching the plate shows the sauce and leads to finishLevel().
 */
#include "levels/burger_pizza/burger/burger_serving.h"

#include "levels/burger_pizza/burger/burger_layout.h"

namespace wembleton {
namespace {

constexpr Vec2 kSlots[] = {{115, 520}, {115, 200}};

/// Where the fries land, in the order in which they do.
constexpr Vec2 kFryPlaces[] = {{349, 474}, {529, 510}, {438, 532}, {390, 528}, {455, 502},
                               {508, 537}, {498, 480}, {455, 560}, {405, 500}, {456, 530}};
constexpr int kFryPictures = 5;
// The fries are created this far back from their places, so the one for {349, 474} waits at {349,
// 1474} and its fall ends exactly on the spot.
constexpr Vec2 kFryFall{0, -1000};
constexpr float kFryStagger = 0.2f;
constexpr float kFriesLockSeconds = 3;
// Has to stay later than the last landing, which with ten fries comes at 10 x 0.2 = 2 seconds.
constexpr float kFriesServedAfter = 2.5f;

constexpr Vec2 kKetchupPlace{283, 518};
constexpr Vec2 kKetchupArrow{225, 620};

}  // namespace

BurgerView4::BurgerView4() : KitchenStep(burger::kBackground) {}

void BurgerView4::Create_PlayArea() {
    createSprite(this, "BGR4_Plate.png", {375, 500});
    createSprite(this, "BGR4_Burger.png", {435, 600});
    for (const Vec2 place : kFryPlaces) {
        // The number of fries made so far picks the picture: 0 gives 1, 4 gives 5, and the sixth
        // fry starts again at 1.
        const int picture = static_cast<int>(fries_.size()) % kFryPictures + 1;
        fries_.push_back(createSprite(this, numbered("BGR4_Chips%d.png", picture), place - kFryFall));
    }
    ketchup_ = createSprite(this, "BGR4_SauceOnPlate.png", kKetchupPlace);
    ketchup_->hide();
    bottle_ = addCarried("SW4_Movetool2.png");

    panel_ = add<ToolPanel>(ToolPanel::Edge::Bottom, "BGR4_PanelTool%d.png", kSlots);
    panel_->open(Ketchup, true);
    panel_->enable_Tool(Fries);
    hints_->after(burger::kToolHintDelay,
                  [this] { hints_->ShowHandTappedHint(0, panel_->slotPosition(Fries)); });
}

void BurgerView4::Start_Vocal() {
    say("put some french fries in the dish.mp3");
}

void BurgerView4::onPress() {
    const int tool = panel_->offeredAt(touchPoint);
    if (tool == Fries) dropFries();
    if (tool == Ketchup) pickUpBottle();
}

void BurgerView4::dropFries() {
    TapSound();
    Touch_Method(kFriesLockSeconds);
    hints_->HideHint();
    panel_->disable_Tool();

    float seconds = 0;
    for (Sprite* fry : fries_) {
        // The fries set off together and differ in how long they fall, 0.2 seconds for the first
        // and 2 for the tenth, so they land one by one. After the loop this holds the last landing
        // time.
        seconds += kFryStagger;
        fry->run(together(easeInOut(2, moveBy(seconds, kFryFall)), rotateBy(seconds, 360),
                          SoundAction("drop_1.mp3", 0.44f)));
    }
    run(delay(seconds), startSound("drop_2.mp3"));

    AddParticleWithDelay(this, {479, 347}, kFriesServedAfter);
    panel_->tickOff(Fries, kFriesServedAfter, {449, 513});
    after(kFriesServedAfter, [this] { offerKetchup(); });
}

void BurgerView4::offerKetchup() {
    panel_->enable_Tool(Ketchup);
    PlayVocal(0, "Put ketchup on the plate.mp3");
    showHowToPourKetchup(burger::kToolHintDelay);
}

void BurgerView4::showHowToPourKetchup(float wait) {
    hints_->ShowHandHint(wait, panel_->slotPosition(Ketchup), kKetchupArrow);
}

void BurgerView4::pickUpBottle() {
    TapSound();
    panel_->tool(Ketchup)->hide();
    bottle_->setPosition(touchPoint);
    hints_->HideHandHint();
    // isBottleAtPlate() also accepts the arrow, so it goes up before the drag begins.
    hints_->ShowArrowHint(kKetchupArrow, 0);
    beginDrag({.carried = bottle_,
               .advance = [this] { return isBottleAtPlate(); },
               .done = [this] { squeezeKetchup(); },
               .abandoned = [this] { takeBottleBack(); }});
}

// The sauce picture marks the target while it is still hidden.
bool BurgerView4::isBottleAtPlate() const {
    // A small child takes the finger to the arrow, not the bottle.
    return bottle_->box().intersects(ketchup_->box()) || hints_->isAtArrow(touchPoint);
}

void BurgerView4::takeBottleBack() {
    putBottleBack();
    showHowToPourKetchup(kReminderSeconds);
}

// Both ends of the drag come through here, before the hint is repeated or the tool is ticked off.
void BurgerView4::putBottleBack() {
    park(bottle_);
    panel_->restore(Ketchup);
    hints_->HideArrowHint();
}

void BurgerView4::squeezeKetchup() {
    putBottleBack();
    Touch_Method(kHandOverSeconds);
    audio().playEffect(burger::kPutDownSound);
    ketchup_->show();

    AddParticleWithDelay(this, kKetchupPlace, 0.5f);
    panel_->disable_Tool();
    panel_->tickOff(Ketchup, 0.5f, kKetchupPlace);
    after(3, [this] { finishLevel(); });
}

}  // namespace wembleton
