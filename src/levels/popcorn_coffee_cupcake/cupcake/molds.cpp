/*
 * Builds the tray with its cups and lets the child drag molds from a panel onto them. A touch on a
 * mold starts a drag in which carryMold() follows the finger until it meets a cup without one, and
 * that cup then takes on the pictures of the chosen colour. The dragged sprite itself is never
 * used up: it goes back to its place, so one colour can serve both cups. When no cup lacks a mold,
 * the panel leaves and the stage finishes.
 */
#include "levels/popcorn_coffee_cupcake/cupcake/molds.h"

#include <algorithm>

namespace wembleton::cupcake {
namespace {

constexpr Vec2 kTrayPlace{602.75, 250};
constexpr std::array<Vec2, 2> kCupsOnTray{{{387.62, 244.64}, {624.23, 244.64}}};
constexpr std::array<Vec2, 5> kMoldsOnPanel{
    {{97, 567.52}, {97, 444.52}, {97, 317.52}, {97, 197.52}, {97, 73.52}}};

// On a cup's holder. The cake lies between the mold's two halves.
constexpr int kMoldBackZ = 2;
constexpr int kMoldFrontZ = 3;
// On the panel
constexpr int kReturnedMoldZ = 5;
constexpr int kCarriedMoldZ = 10;

/// Until it is filled, the cake is small enough to hide behind the mold.
constexpr float kUnfilledScale = 0.8f;

constexpr const char* kMoldPictures = "Cupcake_PanelCup_%d.png";

// Molds count from 0 in the code but from 1 in the pictures: mold 0 with half 1 is
// "Cupcake_CupPlate_1_1.png".
std::string moldHalf(int mold, int half) {
    return numbered("Cupcake_CupPlate_%d_%d.png", mold + 1, half);
}

}  // namespace

// Set-up

void Molds::create() {
    tray().sprite = createSprite(view(), "Cupcake_Tray_1.png", kTrayPlace + kOffStage);
    tray().back = createSprite(tray().sprite, "Cupcake_Tray_0.png", tray().sprite->size().center(), -1);
    // The tray's sprite must exist by now, as createCup() hangs each holder on it.
    std::ranges::transform(kCupsOnTray, tray().cups.begin(), [this](Vec2 place) { return createCup(place); });

    panel_ = createSprite(view(), "Cupcake_Common_BottomPanel.png", kPanelAway, kPanelZ);
    // The two waits of a mold add up to the same time for the whole column. With five molds the
    // first waits 0.1 and 0.5 seconds and the last 0.5 and 0.1, so each cycle lasts 1 second and
    // the molds stay in step.
    for (int mold = 0; mold < kChoiceCount; ++mold) {
        choices_[mold] = createSprite(panel_, numbered(kMoldPictures, mold + 1), kMoldsOnPanel[mold]);
        // The pulse runs down the column.
        choices_[mold]->run(forever(delay((mold + 1) * 0.1f), scaleTo(0.2f, 0.95f), scaleTo(0.2f, 1),
                                    delay((kChoiceCount - mold) * 0.1f)));
    }
}

Cup Molds::createCup(Vec2 place) {
    Cup cup;
    cup.holder = createSprite(tray().sprite, "Cupcake_CupShadow.png", place);
    cup.holder->hide();
    const Vec2 middle = cup.holder->size().center();
    // The cake has the same z as the mold's front, so it has to be created before it to lie
    // behind.
    cup.cake = createSprite(cup.holder, "Cupcake_CakeBaking_1.png", middle + Vec2{-48, 50}, kMoldFrontZ);
    cup.cake->setScale(kUnfilledScale);
    cup.moldBack = createSprite(cup.holder, moldHalf(0, 0), middle + Vec2{-48, 45}, kMoldBackZ);
    cup.moldFront = createSprite(cup.holder, moldHalf(0, 1), cup.moldBack->position(), kMoldFrontZ);

    // The decorations are children of the cake, so they move and grow with it. They stay
    // transparent here, and each height is counted from the middle of the cake.
    const auto piece = [&cup](std::string_view picture, float height, Vec2 anchor) {
        Sprite* sprite = createSprite(cup.cake, picture, cup.cake->size().center() + Vec2{0, height});
        sprite->setAnchor(anchor);
        sprite->setOpacity(0);
        return Piece{sprite};
    };
    cup.cream = piece("Cupcake_ConeItem_1.png", 0, {0.5f, 0.2f});
    cup.topping = piece("Cupcake_Donut_Toping_1.png", 100, {0.5f, 0});
    cup.fruit = piece("Cupcake_UseFruits_1.png", 60, {0.5f, 0});
    return cup;
}

// The molds

void Molds::enter() {
    lockInput(1.5f);
    ToolEntrySound();
    voice().playVocal("choose the color of the mold for the cupcake.mp3");
    tray().sprite->run(moveBy(1, -kOffStage));
    panel_->run(moveTo(1, kPanelPlace), [this] { pointAtMold(); });
}

void Molds::tap() {
    for (int mold = 0; mold < kChoiceCount; ++mold) {
        if (isTouched(choices_[mold])) return pickUpMold(mold);
    }
}

void Molds::pickUpMold(int mold) {
    ringCups([this](const Cup& cup) { return cup.hasMold() ? kParked : centerOf(cup.cake); });
    TapButtonSound();
    choices_[mold]->setZ(kCarriedMoldZ);
    choices_[mold]->setPicture(numbered("Cupcake_PanelCup_%d_move.png", mold + 1));

    const auto placed = [this, mold] {
        // Hidden before returnMold(), because sendBack() looks at the opacity: a placed mold
        // travels home unseen and without sounds, and appears again on the panel.
        choices_[mold]->setOpacity(0);
        returnMold(mold);
        if (!std::ranges::all_of(tray().cups, &Cup::hasMold)) return;
        panel_->run(delay(0.5f), moveBy(1, {0, -1000 - HeightAdjust}));
        finish();
    };
    carry({.advance = [this, mold] { return carryMold(mold); },
           .done = placed,
           .abandoned = [this, mold] { returnMold(mold); }});
}

bool Molds::carryMold(int mold) {
    // The finger is known in the view's coordinates, but the mold is a child of the panel.
    choices_[mold]->setPosition(panel_->toLocal(view()->toWorld(finger())));
    for (const Cup& cup : tray().cups) {
        if (cup.hasMold() || !isTouched(cup.holder)) continue;
        PutSound();
        voice().Appriciation();
        celebrateOn(cup.holder, 0);
        cup.moldBack->setPicture(moldHalf(mold, 0));
        cup.moldFront->setPicture(moldHalf(mold, 1));
        cup.holder->show();
        return true;
    }
    return false;
}

void Molds::returnMold(int mold) {
    Sprite* choice = choices_[mold];
    choice->setZ(kReturnedMoldZ);
    sendBack(choice, kMoldsOnPanel[mold], sequence(fadeIn(0), showPicture(numbered(kMoldPictures, mold + 1))),
             [this] { pointAtMold(); });
}

void Molds::pointAtMold() {
    const auto& cups = tray().cups;
    const auto empty = std::ranges::find_if(cups, [](const Cup& cup) { return !cup.hasMold(); });
    if (empty == cups.end()) return;
    // A new colour for each place.
    const auto placed = empty - cups.begin();
    // The place's index also picks the mold: if only the second place is empty, the hand starts at
    // the second mold, whatever colour the first place was given.
    hints().slideHand(centerOf(choices_[placed]), centerOf(empty->cake));
}

}  // namespace wembleton::cupcake
