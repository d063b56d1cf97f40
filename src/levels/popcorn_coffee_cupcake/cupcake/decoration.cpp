/*
 * Lets the player decorate both cupcakes from four panels in turn. tap starts a carry, carryItem
 * applies the item through pipeCream, shakeBottle or putOn, and returnItem puts it back on its
 * shelf. Once both cups have something from the current panel, the next button appears, and
 * UINevigate moves on to the following panel or finishes. Nearly every step reads panel_, so it
 * must change only while nothing is being carried. create and createNextButton have to run before
 * enter.
 */
#include "levels/popcorn_coffee_cupcake/cupcake/decoration.h"

#include <algorithm>

#include "levels/popcorn_coffee_cupcake/cupcake/sprinkle_places.h"
#include "screens/video_lock.h"

namespace wembleton::cupcake {
namespace {

constexpr int kPlateZ = 4;
constexpr int kCarriedZ = 12;
constexpr int kNextButtonZ = 100;
constexpr int kFreeItemCount = 2;

using Column = std::array<Vec2, 5>;
// Holds one place for each choice of a panel, so kChoiceCount must not exceed five.
constexpr Column kConeColumn{{{80, 575.52}, {80, 469.52}, {80, 335.52}, {80, 206.52}, {80, 87.52}}};
constexpr Column kColumn{{{90, 567.52}, {90, 460.52}, {90, 335.52}, {90, 206.52}, {90, 87.52}}};

struct PanelLook {
    const char* items;
    const char* carried;
    Column places;
    /// Null for a panel that comes without a word.
    const char* line;
};
// Indexed by Panel, so the order must match that enum.
constexpr std::array<PanelLook, 4> kPanels{{
    {"Cupcake_PanelCone_%d.png", "Cupcake_UseCone_%d.png", kConeColumn, "choose your favourite one.mp3"},
    {"Cupcake_PanelBottle_%d.png", "Cupcake_UseBottle_%d.png", kColumn,
     "choose the sprinkler you want to add to your cup cakes.mp3"},
    {"Cupcake_FruitsPanel_%d.png", "Cupcake_UseFruits_%d.png", kColumn,
     "which fruit would you like to add to your cup cake.mp3"},
    {"Cupcake_Donut_Toping_%d.png", "Cupcake_Donut_Toping_%d.png", kColumn, nullptr},
}};

// Where a cone's tip and a bottle's aim must be, from the foot of the cream.
constexpr Rect kConeTarget{-50, 0, 100, 50};
// Covers x from -80 to 20, mostly left of the cream's foot: an aim 10 to the right and 20 up
// counts, one 30 to the right does not.
constexpr Rect kBottleTarget{-80, 0, 100, 50};
/// Fruits and toppings are carried where the finger does not hide them.
constexpr Vec2 kAboveFinger{0, 100};
/// Above a ring, high enough for what the finger carries to clear the cupcakes.
constexpr Vec2 kOverTheCupcakes{0, 192};
/// A sprinkle further left than this would hang in the air beside the cream.
constexpr float kLeftmostSprinkle = 14;

/// `point` is in the space of `view`.
bool isAimedAt(const Node* cream, Rect target, const Node* view, Vec2 point) {
    return target.contains(cream->parent()->toLocal(view->toWorld(point)) - cream->position());
}

}  // namespace

// The panels

void Decoration::create() {
    for (int index = 0; index < kPanelCount; ++index) {
        const PanelLook& look = kPanels[index];
        Board& panel = panels_[index];
        panel.board = createSprite(view(), "Cupcake_Common_BottomPanel.png", kPanelAway, kPanelZ);
        // The callback captures index by value, since it can be called after the loop has ended.
        panel.locks = view()->add<VideoLockedFamily>(0, kChoiceCount - 1, [index](int item) {
            return keys::Tool_Sub_CupCakeDeco(index, item).name();
        });

        for (int item = 0; item < kChoiceCount; ++item) {
            Sprite* shown = createSprite(panel.board, numbered(look.items, item + 1), look.places[item]);
            panel.items[item] = shown;
            // The carried copy belongs to the view and not to the board, so it is moved in view
            // coordinates and does not slide with the panel.
            panel.dragItems[item] =
                createSprite(view(), numbered(look.carried, item + 1), kParked, kCarriedZ);
            if (item >= kFreeItemCount)
                panel.locks->lock(item, shown, shown->size().center() + Vec2{25, 0}, 0.9f);
        }
    }
}

void Decoration::createNextButton() {
    nextButton_ = createSprite(view(), "inner_next.png", kParked, kNextButtonZ);
}

void Decoration::enter() {
    // The shift is relative, so enter must run only once for a set of cups.
    for (const Cup& cup : tray().cups) cup.holder->setPosition(cup.holder->position() + Vec2{-150, -90});
    ToolEntrySound();
    Sprite* plate = tray().sprite;
    plate->setZ(kPlateZ);
    plate->setPicture("Cupcake_Comman_white_Plate.png");
    plate->run(moveTo(0.5f, {619, 263.25}));
    voice().playVocal("let's add some lovely toppings.mp3");
    setPanel(kCreams);
}

void Decoration::sendPanelsAway() {
    // Covers the whole change of panel in setPanel: 0.5 s out and 0.5 s in, with 0.5 s to spare.
    lockInput(1.5f);
    for (const Board& panel : panels_) panel.board->run(moveTo(0.5f, kPanelAway));
}

void Decoration::setPanel(Panel panel) {
    sendPanelsAway();
    if (kPanels[panel].line) voice().playVocal(kPanels[panel].line);
    ToolEntrySound();
    panel_ = panel;
    // The delay matches the 0.5 s of sendPanelsAway, which moves this board too; without it two
    // moves would pull the board in different directions.
    panels_[panel].board->run(delay(0.5f), moveTo(0.5f, kPanelPlace), [this] { pointAtItem(); });
}

void Decoration::tap() {
    const Board& panel = panels_[panel_];
    for (int item = 0; item < kChoiceCount; ++item) {
        if (!isTouched(panel.items[item])) continue;
        if (!panel.locks->isLocked(item)) return pickUpItem(item);
        TapSound();
        return panel.locks->requestVideo(item);
    }
    // The button is parked until offerNextButton places it, so it can be pressed only when both
    // cups are done.
    if (isTouched(nextButton_)) pressNextButton();
}

// Carrying an item

void Decoration::pickUpItem(int item) {
    TapButtonSound();
    Sprite* carried = panels_[panel_].dragItems[item];
    panels_[panel_].items[item]->setOpacity(0);
    carried->setPosition(finger());
    ringUndecoratedCups();
    // Cleared for each carry, so a bottle celebrates on its first shake and not on the later ones.
    hasShaken_ = false;

    // Reached only with fruits and toppings, since carryItem answers true for nothing else; cones
    // and bottles stay in hand until let go. The carried copy goes back unseen and is made visible
    // again for its next use.
    const auto used = [this, carried, item] {
        carried->setOpacity(0);
        carried->run(delay(0.5f), fadeIn(0));
        returnItem(item);
    };
    carry({.carried = carried,
           .advance = [this, item] { return carryItem(item); },
           .done = used,
           .abandoned = [this, item] { returnItem(item); }});
}

void Decoration::ringUndecoratedCups() {
    ringCups([this](const Cup& cup) {
        if (panel_ == kToppings || cup.has(panel_)) return kParked;
        return placeOfRing(cup);
    });
}

// Works from the cream and not from the ring sprite, so the place still holds after the hints are
// parked, and for toppings, which show no ring. Fruits and toppings aim 50 higher than cream and
// sprinkles.
Vec2 Decoration::placeOfRing(const Cup& cup) const {
    return centerOf(cup.cream.sprite) + Vec2{0, panel_ >= kFruits ? 50 : 0};
}

bool Decoration::isFingerOnRing(const Cup& cup) const {
    // Counts within a circle of the ring's radius, and only for a cup that still lacks something
    // from this panel.
    return !cup.has(panel_) && (finger() - placeOfRing(cup)).length() <= hints().ring()->width() / 2;
}

bool Decoration::carryItem(int item) {
    for (Cup& cup : tray().cups) {
        if (panel_ == kCreams) {
            pipeCream(cup, item);
        } else if (panel_ == kSprinkles) {
            shakeBottle(cup, item);
        } else if (putOn(cup, panel_ == kFruits ? cup.fruit : cup.topping, item)) {
            return true;
        }
    }
    return false;
}

void Decoration::returnItem(int item) {
    Sprite* shown = panels_[panel_].items[item];
    // The shelf picture comes back only after the carried copy has arrived and been parked, so the
    // two are not seen together.
    sendBack(panels_[panel_].dragItems[item], centerOf(shown),
             sequence(placeAt(kParked), [shown] { shown->setOpacity(255); }), [this] { pointAtItem(); });
}

void Decoration::pointAtItem() {
    const auto& cups = tray().cups;
    const auto bare = std::ranges::find_if(cups, [this](const Cup& cup) { return !cup.has(panel_); });
    // Turned, so that it comes from the middle of the screen and not from beyond its edge.
    if (bare == cups.end()) return hints().pointAtButton(nextButton_, 90);
    // The first two items are free, one for each cup.
    const auto decorated = bare - cups.begin();
    const Vec2 ring = placeOfRing(*bare);
    // Over the first cupcake rather than across it, which would take the item too.
    const std::optional<Vec2> over = decorated > 0 ? std::optional(ring + kOverTheCupcakes) : std::nullopt;
    // With the first cup done, decorated is 1: the hand takes the second item to the second cup,
    // by way of a point 192 above the ring.
    hints().slideHand(centerOf(panels_[panel_].items[decorated]), ring, over);
}

// What the items do to a cupcake

void Decoration::pipeCream(Cup& cup, int item) {
    Sprite* cream = cup.cream.sprite;
    // The tip of a cone is the lower-left corner of its picture.
    const Vec2 tip = panels_[kCreams].dragItems[item]->box().origin();
    if (!isAimedAt(cream, kConeTarget, view(), tip) && !isFingerOnRing(cup)) return;

    hints().park();
    // The cone may stay over the cream for many calls. The first one changes kNoItem to the item
    // and pipes; the next finds the same item and does nothing. A different cone replaces the
    // cream.
    if (std::exchange(cup.cream.item, item) != item) {
        voice().Appriciation();
        audio().playEffect("Icing cream Put.mp3");
        PutSound();
        cream->setPicture(numbered("Cupcake_ConeItem_%d.png", item + 1));
        cream->setOpacity(255);
        cream->setScale(0);
        cream->run(scaleTo(0.2f, 1));
        celebrateOn(cream, 0.2f);
    }
    offerNextButton();
}

void Decoration::shakeBottle(Cup& cup, int item) {
    Sprite* cream = cup.cream.sprite;
    Sprite* bottle = panels_[kSprinkles].dragItems[item];
    // Aims from 100 below the lower right corner. A bottle whose right edge is at x 400 and bottom
    // at y 500 aims at (400, 400), and its sprinkles start at (370, 530).
    const Vec2 aim{bottle->box().right(), bottle->box().bottom() - 100};
    // The ring lies on the cream, well below where a bottle is aimed from, so that place counts too.
    if (bottle->isBusy() || !(isAimedAt(cream, kBottleTarget, view(), aim) || isTouched(cream))) return;

    voice().Appriciation();
    audio().playEffect("Shake sprinkles.mp3");
    hints().park();
    // The two moves cancel out, so shaking does not push the bottle away from the finger.
    bottle->run(moveBy(0.1f, {10, -10}), moveBy(0.2f, {-10, 10}));
    const Vec2 mouth = aim + Vec2{-30, 130};
    throwSprinkle(cream, item, mouth);
    throwSprinkle(cream, item, mouth);
    cup.isSprinkled = true;
    if (!std::exchange(hasShaken_, true)) celebrateOn(cream, 0.2f);
    offerNextButton();
}

void Decoration::throwSprinkle(Sprite* cream, int bottle, Vec2 from) {
    Vec2 place = kSprinklePlaces[randomBelow(kSprinklePlaces.size())];
    place.x = std::max(place.x, kLeftmostSprinkle);
    // Only the first bottle holds two kinds.
    const int kind = bottle == 0 ? randomBelow(2) : 0;
    Sprite* sprinkle =
        createSprite(view(), numbered("Cupcake_BottleItem_%d_%d.png", bottle + 1, kind), from, kCarriedZ + 1);
    // Flies in the view's space and is then handed to the cream at the same spot in the cream's
    // space, so that it moves with the cupcake from then on.
    sprinkle->run(moveTo(randomFloat(0.2f, 0.5f), inView(cream, place)), PutSound,
                  [=] { cream->addChild(sprinkle)->setPosition(place); });
}

// Answers true only when the piece changes, which ends the carry. Over a cup that already shows
// this very item it answers false, so the item stays in hand and can still go to the other cup.
bool Decoration::putOn(const Cup& cup, Piece& piece, int item) {
    Sprite* carried = panels_[panel_].dragItems[item];
    carried->setPosition(finger() + kAboveFinger);
    if (!isTapped(view(), cup.cream.sprite, carried->position()) && !isFingerOnRing(cup)) return false;

    voice().Appriciation();
    hints().park();
    const bool isNew = std::exchange(piece.item, item) != item;
    if (isNew) {
        audio().playEffect("Sparkle for Fruit put.mp3");
        piece.sprite->setPicture(numbered(kPanels[panel_].carried, item + 1));
        piece.sprite->setOpacity(255);
        piece.sprite->setScale(0);
        piece.sprite->run(together(scaleTo(0.5f, 1), jumpBy(0.5f, {0, 0}, 100)), PutSound);
        celebrateOn(piece.sprite, 0.5f);
    }
    offerNextButton();
    return isNew;
}

// The next button

void Decoration::offerNextButton() {
    if (!std::ranges::all_of(tray().cups, [this](const Cup& cup) { return cup.has(panel_); })) return;
    // Only a wide screen has room for it further right. Above the shelf's jars, below the clock.
    nextButton_->setPosition({std::min(962.75f, 828 + WidthAdjust), 905});
    // This runs again with every further shake or touch, and without the stop the pulses would
    // pile up.
    nextButton_->stopActions();
    nextButton_->run(pulse(0.3f, 1.16f, 1.26f));
}

void Decoration::pressNextButton() {
    hints().park();
    pressButton(nextButton_, [this] { UINevigate(); });
}

void Decoration::UINevigate() {
    audio().stopAllEffects();
    lockInput(0);
    // Takes the button away before the next panel comes, so that panel has to be completed before
    // it returns.
    park(nextButton_);
    if (panel_ == kToppings) return finish();
    setPanel(static_cast<Panel>(panel_ + 1));
}

}  // namespace wembleton::cupcake
