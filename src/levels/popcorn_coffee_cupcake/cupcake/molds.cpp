// The second stage: a paper mold goes into each place on the tray, and the piping bag fills it.

#include <algorithm>

#include "levels/popcorn_coffee_cupcake/cupcake/cupcake_view.h"

namespace wembleton {
namespace {

constexpr Vec2 kTrayPlace{602.75, 250};
constexpr std::array<Vec2, 2> kCupsOnTray{{{387.62, 244.64}, {624.23, 244.64}}};
constexpr std::array<Vec2, 2> kFillingRings{{{474, 387}, {720.25, 389.5}}};
constexpr std::array<Vec2, 5> kMoldsOnPanel{
    {{97, 567.52}, {97, 444.52}, {97, 317.52}, {97, 197.52}, {97, 73.52}}};
constexpr Vec2 kBagHome{827.48, 563.7};
/// The top of the plunger's cap, where a thumb pushes, lies this far above the middle of the bag.
constexpr float kCapAboveMiddle = 63;

// On a cup's holder. The cake lies between the mold's two halves.
constexpr int kMoldBackZ = 2;
constexpr int kMoldFrontZ = 3;
// On the panel
constexpr int kReturnedMoldZ = 5;
constexpr int kCarriedMoldZ = 10;

constexpr int kBagZ = 5;
/// Until it is filled, the cake is small enough to hide behind the mold.
constexpr float kUnfilledScale = 0.8f;

constexpr const char* kMoldPictures = "Cupcake_PanelCup_%d.png";

std::string moldHalf(int mold, int half) {
    return numbered("Cupcake_CupPlate_%d_%d.png", mold + 1, half);
}

}  // namespace

// Set-up

void CupCakeView::createPlateView() {
    tray = createSprite(this, "Cupcake_Tray_1.png", kTrayPlace + kOffStage);
    trayBack = createSprite(tray, "Cupcake_Tray_0.png", tray->size().center(), -1);
    std::ranges::transform(kCupsOnTray, cupSlots.begin(), [this](Vec2 place) { return createCup(place); });

    moldPanel = createSprite(this, "Cupcake_Common_BottomPanel.png", kPanelAway, kPanelZ);
    for (int mold = 0; mold < kChoiceCount; ++mold) {
        moldChoices[mold] = createSprite(moldPanel, numbered(kMoldPictures, mold + 1), kMoldsOnPanel[mold]);
        // The pulse runs down the column.
        moldChoices[mold]->run(forever(delay((mold + 1) * 0.1f), scaleTo(0.2f, 0.95f), scaleTo(0.2f, 1),
                                       delay((kChoiceCount - mold) * 0.1f)));
    }

    pipingBag = createSprite(this, "Cupcake_Injection_0.png", kBagHome + kOffStage, kBagZ);
    pipingBag->setRotation(45);
    const Vec2 middle = pipingBag->size().center();
    createSprite(pipingBag, "Cupcake_Injection_2.png", middle);
    plunger_ = createSprite(pipingBag, "Cupcake_Injection_3.png", middle);
    createSprite(pipingBag, "Cupcake_Injection_1.png", middle);
    plungerCap_ = createSprite(pipingBag, "Cupcake_Injection_4.png", middle);
}

CupCakeView::Cup CupCakeView::createCup(Vec2 place) {
    Cup cup;
    cup.holder = createSprite(tray, "Cupcake_CupShadow.png", place);
    cup.holder->hide();
    const Vec2 middle = cup.holder->size().center();
    cup.cake = createSprite(cup.holder, "Cupcake_CakeBaking_1.png", middle + Vec2{-48, 50}, kMoldFrontZ);
    cup.cake->setScale(kUnfilledScale);
    cup.moldBack = createSprite(cup.holder, moldHalf(0, 0), middle + Vec2{-48, 45}, kMoldBackZ);
    cup.moldFront = createSprite(cup.holder, moldHalf(0, 1), cup.moldBack->position(), kMoldFrontZ);

    const auto decoration = [&cup](std::string_view picture, float height, Vec2 anchor) {
        Sprite* sprite = createSprite(cup.cake, picture, cup.cake->size().center() + Vec2{0, height});
        sprite->setAnchor(anchor);
        sprite->setOpacity(0);
        return Decoration{sprite};
    };
    cup.cream = decoration("Cupcake_ConeItem_1.png", 0, {0.5f, 0.2f});
    cup.topping = decoration("Cupcake_Donut_Toping_1.png", 100, {0.5f, 0});
    cup.fruit = decoration("Cupcake_UseFruits_1.png", 60, {0.5f, 0});
    return cup;
}

// The molds

void CupCakeView::setPlateView() {
    stage_ = Stage::Molds;
    Touch_Method(1.5f);
    for (Sprite* layer : bowls) layer->run(moveBy(1, -kOffStage));
    ToolExitSound();
    ToolEntrySound();
    playVocal("choose the color of the mold for the cupcake.mp3");
    tray->run(moveBy(1, -kOffStage));
    moldPanel->run(moveTo(1, kPanelPlace), [this] { pointAtMold(); });
}

void CupCakeView::tapMolds() {
    for (int mold = 0; mold < kChoiceCount; ++mold) {
        if (isTouched(moldChoices[mold])) return pickUpMold(mold);
    }
}

void CupCakeView::pickUpMold(int mold) {
    ringCups([this](const Cup& cup) { return cup.hasMold() ? kParked : centerOf(cup.cake); });
    TapButtonSound();
    moldChoices[mold]->setZ(kCarriedMoldZ);
    moldChoices[mold]->setPicture(numbered("Cupcake_PanelCup_%d_move.png", mold + 1));

    const auto placed = [this, mold] {
        moldChoices[mold]->setOpacity(0);
        returnMold(mold);
        if (std::ranges::all_of(cupSlots, &Cup::hasMold)) bringInBag();
    };
    dragger_.begin({.advance = [this, mold] { return carryMold(mold); },
                    .done = placed,
                    .abandoned = [this, mold] { returnMold(mold); }});
}

bool CupCakeView::carryMold(int mold) {
    moldChoices[mold]->setPosition(moldPanel->toLocal(toWorld(touchPoint)));
    for (const Cup& cup : cupSlots) {
        if (cup.hasMold() || !isTouched(cup.holder)) continue;
        PutSound();
        Appriciation();
        celebrateOn(cup.holder, 0);
        cup.moldBack->setPicture(moldHalf(mold, 0));
        cup.moldFront->setPicture(moldHalf(mold, 1));
        cup.holder->show();
        return true;
    }
    return false;
}

void CupCakeView::returnMold(int mold) {
    parkHints();
    Touch_Method(0.5f);
    Sprite* choice = moldChoices[mold];
    // One that has been used goes back unseen and unheard.
    const bool isSeen = choice->opacity() > 0;
    choice->setZ(kReturnedMoldZ);
    if (isSeen) ToolBackSound();
    choice->run(moveTo(0.45f, kMoldsOnPanel[mold]), fadeIn(0), showPicture(numbered(kMoldPictures, mold + 1)),
                [this, isSeen] {
                    if (isSeen) PutSound();
                    if (stage_ == Stage::Molds) pointAtMold();
                });
}

void CupCakeView::pointAtMold() {
    const auto empty = std::ranges::find_if(cupSlots, [](const Cup& cup) { return !cup.hasMold(); });
    if (empty == cupSlots.end()) return;
    // A new colour for each place.
    const auto placed = empty - cupSlots.begin();
    slideHand(centerOf(moldChoices[placed]), centerOf(empty->cake));
}

// The piping bag

void CupCakeView::bringInBag() {
    stage_ = Stage::Filling;
    Touch_Method(2);
    moldPanel->run(delay(0.5f), moveBy(1, {0, -1000 - HeightAdjust}));
    pipingBag->run(
        delay(0.5f), ToolEntrySound, [this] { playVocal("pour the mixture into the bowl.mp3"); },
        moveBy(1, -kOffStage), [this] { pointAtBag(); });
}

void CupCakeView::tapBag() {
    if (areCupsFilled() || !isTouched(pipingBag)) return;
    TapButtonSound();
    if (cupUnderBag_) return squeezeBag();

    ringCups(
        [this](const Cup& cup) { return cup.isFilled ? kParked : kFillingRings[&cup - cupSlots.data()]; });
    dragger_.begin({.carried = pipingBag,
                    .advance = [this] { return aimBag(); },
                    .done = [this] { setBagOverCup(); },
                    .abandoned = [this] { returnBag(); }});
}

bool CupCakeView::aimBag() {
    const Vec2 nozzle{pipingBag->width() / 2, 0};
    for (Cup& cup : cupSlots) {
        if (cup.isFilled) continue;
        // With the finger on the ring, the nozzle is already past the cup.
        if (isTapped(pipingBag, cup.cake, nozzle) || isTouched(cup.cake)) cupUnderBag_ = &cup;
    }
    return cupUnderBag_ != nullptr;
}

void CupCakeView::setBagOverCup() {
    Touch_Method(0.2f);
    PutSound();
    const Sprite* cake = cupUnderBag_->cake;
    const float reach = pipingBag->height() / 2;
    pipingBag->setPosition(inView(cake, cake->position()) + Vec2{reach - 25, reach - 45});

    // The thumb starts on the cap and pushes it down the bag.
    constexpr Vec2 kPush{-50, -50};
    const Vec2 cap = inView(pipingBag, pipingBag->size().center() + Vec2{0, kCapAboveMiddle});
    showHand(cap, forever(moveBy(1, kPush), moveBy(0, -kPush)));
}

void CupCakeView::returnBag() {
    Touch_Method(0.5f);
    ToolBackSound();
    parkHints();
    pipingBag->run(moveTo(0.45f, kBagHome), [this] {
        if (!areCupsFilled()) pointAtBag();
    });
}

void CupCakeView::pointAtBag() {
    // The near cup first: on its way to the far one the nozzle would stop over it.
    for (std::size_t cup = cupSlots.size(); cup-- > 0;) {
        if (!cupSlots[cup].isFilled) return slideHand(kBagHome, kFillingRings[cup]);
    }
}

void CupCakeView::squeezeBag() {
    Touch_Method(2);
    parkHints();
    Cup* cup = std::exchange(cupUnderBag_, nullptr);
    cup->isFilled = true;
    cup->cake->run(together(scaleTo(1, 1), moveBy(1, {0, 50})));

    constexpr Vec2 kStroke{0, -35};
    audio().playEffect("Mixture push in mold.mp3");
    plungerCap_->run(moveBy(1, kStroke));
    plunger_->run(moveBy(1, kStroke), [this, cup] {
        celebrateOn(cup->holder, 0);
        returnBag();
    });

    if (!areCupsFilled()) return playVocal("add some more mixture into the other bowl.mp3");
    pipingBag->run(delay(1.5f), moveBy(0.5f, kOffStage));
    tray->run(delay(1.5f), moveBy(0.5f, {0, -2000}), [this] { setOvanView(); });
}

bool CupCakeView::areCupsFilled() const {
    return std::ranges::all_of(cupSlots, &Cup::isFilled);
}

}  // namespace wembleton
