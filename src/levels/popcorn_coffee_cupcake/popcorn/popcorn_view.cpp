/*
 * Runs the popcorn level as a chain of steps held in `popcornStep`, which decides what a touch may
 * take hold of. Taps on the boards and the power switch start timed changes, while the bowl and
 * the spoon are carried in drags whose endings move the step on or back. The bowl's drag ends in
 * `pourCorn`, the switch leads by a timer to `MachineOff`, and the spoon's drag ends in `fillBox`,
 * which saves a photo and goes on to `BoxView`. Touch pauses, hints and sprite moves are timed to
 * fit each other, so a changed duration can affect the others in its method.
 */
#include "levels/popcorn_coffee_cupcake/popcorn/popcorn_view.h"

#include "framework/photo_slots.h"
#include "levels/popcorn_coffee_cupcake/gift_box/gift_box.h"
#include "levels/popcorn_coffee_cupcake/popcorn/choice_board.h"
#include "levels/popcorn_coffee_cupcake/popcorn/popcorn_machine.h"
#include "levels/popcorn_coffee_cupcake/treat_globals.h"
#include "levels/shared/photo.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

constexpr float kContentShift = 128;
constexpr int kRaisedZ = 10;
constexpr int kHintOverlayZ = 100;
constexpr int kScoopHintZ = 1000;

constexpr Vec2 kBowlHome{772, 270};
// The grip is the negative of this and a drag subtracts its grip, so a finger at (400, 450) puts
// the bowl at (400, 500): inside `kPourZone`, though the finger is below it.
constexpr Vec2 kBowlAboveFinger{0, 50};
constexpr Rect kPourZone{343, 462, 200, 200};
constexpr float kPoppingSeconds = 10;

constexpr Vec2 kBoxHome{770, 258};
constexpr Vec2 kSpoonHome{384, 380};
constexpr Vec2 kSpoonFromFinger{-50, 0};
constexpr Vec2 kTipFromFinger{-80, 0};
// Each move adds the number of kernels under the tip, so 5 kernels at each of 10 moves fill the
// spoon.
constexpr int kContactsToFillSpoon = 50;
/// A finger here has the spoon's tip in the thick of the popcorn.
constexpr Vec2 kScoopingPlace{330, 310};
// A finger exactly here has the tip's position at x 762 - 80 = 682, which is 60 points left of
// `kDropZone`.
constexpr Vec2 kBoxMouth{762, 382};
/// A white or yellow ring would be lost against the popcorn and the counter.
constexpr Color kRingColor{40, 150, 255};
constexpr Rect kDropZone{742, 289, 150, 150};

struct Heap {
    /// Above the middle of the box.
    float height;
    float scale;
};
// `fillBox` pairs these with `heaps_` by index, so both must keep the same order and length.
constexpr std::array<Heap, 3> kHeaps{{{120, 0.9f}, {100, 0.8f}, {80, 0.7f}}};
/// In the space of the box's shadow.
constexpr Rect kPhotoFrame{0, 0, 237, 358};

constexpr const char* kBoxPictures = "PV_PopcornBox_%d.png";
constexpr const char* kBoxTopPictures = "PV_PopcornBox_Up_%d.png";
constexpr const char* kHeapPicture = "PV_PopCorn.png";

// Pictures added later lie over earlier ones, so the order of the calls is the stacking order.
// Call it once for each sprite: a second call would pile new pictures on the old ones.
void fillBowl(Sprite* bowl, int flavour) {
    const Vec2 middle = bowl->size().center();
    createSprite(bowl, numbered("PV_Flavour_%d.png", flavour), middle);
    createSprite(bowl, "PV_Bowl1.png", middle);
    createSprite(bowl, numbered("PV_Flavour_Tag_%d.png", flavour), middle);
}

ChoiceBoard::Stock flavours() {
    const auto makeTile = [](int flavour) {
        auto* bowl = make<Sprite>("PV_Bowl.png");
        fillBowl(bowl, flavour);
        return bowl;
    };
    const auto keyOf = [](int flavour) { return keys::Tool_Sub_PopcornBowl(1, flavour).name(); };
    return {.dimmerScale = 1.6f, .makeTile = makeTile, .keyOf = keyOf};
}

// The tiles use the same numbered pictures as `chooseBox`, so the carton that arrives matches the
// tapped tile.
ChoiceBoard::Stock boxDesigns() {
    return {.dimmerScale = 1.25f,
            .makeTile = [](int design) { return make<Sprite>(numbered(kBoxPictures, design)); },
            .keyOf = [](int design) { return keys::Tool_Sub_PopcornWrapper(1, design).name(); }};
}

}  // namespace

// Set-up

void PopCorn_View::init() {
    initFrame("Bowl_view_Bg.png", kHintOverlayZ);
    popcorn_flag = kHandsToGiftBox;
    cupcake_flag = 0;

    // The panel moves right by as much as the view moves left, which keeps it in place on the
    // canvas.
    setX(x() - kContentShift);
    controlPanel_->setX(kContentShift);
    background_->setPosition({542, 291});
    background_->setScale(1.22f);

    machineLayer = add<PopcornMachine>();
    addBowl();
    addBoxAndSpoon();
    addBoards();
    scoopHint = addChild(make<HintAnimation>(), kScoopHintZ);
    scoopHint->roundMarker()->setTint(kRingColor);

    // The board comes to rest at (0, 0), so its tile places also serve as points of this view.
    hintOverlay->ShowTapHintHand(ChoiceBoard::kTilePlaces[0], 0, 0.8f);
    scheduleIntro(0.7f);
    scheduleOnce("Entry_Sound", 7, [] { audio().playEffect("choose your favourite flavour.mp3"); });
}

void PopCorn_View::addBowl() {
    createSprite(this, "PV_Plate.png", {773, 218});
    bowlShadow_ = createSprite(this, "PV_Shadow.png", {759, 295});
    bowlShadow_->setScale(1.4f);
    bowlShadow_->hide();
    bowl_ = createSprite(this, "PV_Bowl.png", {1382, 502});
}

void PopCorn_View::addBoxAndSpoon() {
    boxShadow_ = createSprite(this, "PV_Shadow.png", {1383, 510});
    box_ = createSprite(boxShadow_, numbered(kBoxPictures, 1), boxShadow_->size().center() + Vec2{10, -10});
    const Vec2 middle = box_->size().center();
    for (const Heap& heap : kHeaps) {
        heaps_.push_back(createSprite(box_, kHeapPicture, middle + Vec2{0, heap.height}));
        // Scale 0 keeps the heaps out of sight until `fillBox` grows them.
        heaps_.back()->setScale(0);
    }
    // Added after the heaps, so that the front of the box lies over them.
    boxTop_ = createSprite(box_, numbered(kBoxTopPictures, 1), middle);

    spoon_ = createSprite(this, "PV_Spoon.png", {384, -644});
    spoonPopcorn_ = createSprite(spoon_, kHeapPicture, spoon_->size().center() - Vec2{50, 0});
    spoonPopcorn_->setRotation(-10);
    spoonPopcorn_->hide();
    spoonTip_ = createSprite(this, "PV_Corn.png", kSpoonHome + kTipFromFinger);
    spoonTip_->setScale(0.2f);
    spoonTip_->hide();
}

void PopCorn_View::addBoards() {
    flavourPanel = addChild(make<ChoiceBoard>(flavours()), kRaisedZ);
    flavourPanel->setY(IPAD_HEIGHT);
    flavourPanel->run(moveTo(0.5f, {0, 0}));

    boxPanel_ = addChild(make<ChoiceBoard>(boxDesigns()), kRaisedZ);
    boxPanel_->setY(3000);
}

void PopCorn_View::Start_Vocal() {
    audio().playEffect("pajama party is incomplete without popcorn, let's make some tasty popcorn.mp3");
}

// Touch

void PopCorn_View::onTouchesBegan(Vec2 point) {
    // The boards are asked before the tools, and a touch on a locked tile goes no further than the
    // video offer.
    if (const int flavour = flavourPanel->tileAt(point); flavour != ChoiceBoard::kNoTile) {
        if (!flavourPanel->offerVideoFor(flavour)) chooseFlavour(flavour);
    } else if (const int design = boxPanel_->tileAt(point); design != ChoiceBoard::kNoTile) {
        if (!boxPanel_->offerVideoFor(design)) chooseBox(design);
    } else if (popcornStep == Step::BowlWaits && flavourPanel->isAway() && !bowl_->isBusy() &&
               isTouched(bowl_)) {
        // `BowlWaits` is also the step before a flavour is chosen, so the board must be away and
        // the bowl at rest as well.
        pickUpBowl();
    } else if (popcornStep == Step::SpoonWaits && !spoon_->isBusy() && isTouched(spoon_)) {
        pickUpSpoon();
    } else if (popcornStep == Step::CornPoured && isTouched(machineLayer->powerSwitch())) {
        switchOn();
    }
}

void PopCorn_View::onTouchesEnded(Vec2 point) {
    // Once a drag has reached its goal it is no longer held, so the lift that follows calls no
    // ending.
    endDrag();
    logDebug("Vec2(%.0f*POSX,%.0f*POSY)", point.x, point.y);
}

// The corn

void PopCorn_View::chooseFlavour(int flavour) {
    hintOverlay->HideHint();
    audio().stopAllEffects();
    Touch_Method(2);
    flavourPanel->choose(flavour);

    flavourNumber = flavour;
    fillBowl(bowl_, flavourNumber);
    // The bowl lands after 1 + 1 = 2 seconds, when the touch pause ends and the hint is due. Its
    // shadow is a separate child of the view and does not travel with it, so it shows only on
    // landing.
    bowl_->run(delay(1), bounceIn(moveTo(1, kBowlHome)), [this] { bowlShadow_->show(); });
    showPouringHint(2);
}

// A finger at the hint's end, (400, 500), holds the bowl at (400, 550), well inside `kPourZone`.
void PopCorn_View::showPouringHint(float wait) {
    hintOverlay->OneWayHintAnimation(wait, {781, 262}, {400, 500}, HintAnimation::kForever, 2);
}

void PopCorn_View::pickUpBowl() {
    TapSound();
    hintOverlay->HideHint();
    bowlShadow_->hide();
    // Leaving `BowlWaits` keeps another touch from beginning a second drag, which would replace
    // this one without calling either ending.
    popcornStep = Step::BowlHeld;
    bowl_->setZ(kRaisedZ);
    beginDrag({.carried = bowl_,
               .grip = -kBowlAboveFinger,
               .advance = [this] { return kPourZone.contains(bowl_->position()); },
               .done = [this] { pourCorn(); },
               .abandoned = [this] { returnBowl(); },
               .keepsPanelUntilMoved = true});
}

void PopCorn_View::returnBowl() {
    popcornStep = Step::BowlWaits;
    // The bowl drops back to z 0 only after the move, so it stays raised on its way home.
    bowl_->run(backIn(moveTo(0.5f, kBowlHome)), ZorderLocal(0), [this] { bowlShadow_->show(); });
    audio().playEffect("add it into the machine.mp3");
    showPouringHint(0.5f);
}

// Called by the move that brings the bowl into the zone, while the finger is still down.
void PopCorn_View::pourCorn() {
    popcornStep = Step::CornPoured;
    Touch_Method(2);
    bowl_->hide();
    machineLayer->pourIn(flavourNumber);
    // The switch belongs to the machine's layer, so its position is converted to this view's space
    // for the hint.
    hintOverlay->ShowTapHintHand(placeOf(machineLayer->powerSwitch()), 0, 2);
    run(delay(2.5f), SoundAction("switch it on.mp3", 1.4f));
}

// The machine

void PopCorn_View::switchOn() {
    hintOverlay->HideHint();
    // The step stays `CornPoured` while the corn pops, so this pause, as long as the popping, is
    // what keeps the switch from being tapped again.
    Touch_Method(kPoppingSeconds);
    machineLayer->switchOn();
    scheduleOnce("MachineOff", kPoppingSeconds, [this] { MachineOff(); });
}

void PopCorn_View::MachineOff() {
    machineLayer->switchOff();
    // No tool answers in this step; only a tile of the box board leads on.
    popcornStep = Step::PopcornReady;
    run(delay(5.6f), SoundAction("choose your favourite design.mp3", 2.3f));

    // The line runs on the view, because a busy board takes no tap.
    const auto announce = [this] { run(SoundAction("aaw the popcorns are ready.mp3", 2.1f)); };
    boxPanel_->run(delay(0.5f), SoundAction("Panel Entry2.mp3", 0.42f), backIn(moveTo(1, {0, 0})), announce);
    hintOverlay->ShowTapHintHand(ChoiceBoard::kTilePlaces[0], 0, 1.5f);
}

// The box

void PopCorn_View::chooseBox(int design) {
    hintOverlay->HideHint();
    popcornStep = Step::SpoonWaits;
    Touch_Method(2);
    boxPanel_->choose(design);

    box_->setPicture(numbered(kBoxPictures, design));
    boxTop_->setPicture(numbered(kBoxTopPictures, design));
    boxShadow_->run(delay(1), bounceIn(moveTo(1, kBoxHome)));
    // The spoon lands after 1.5 + 1 = 2.5 seconds and stays busy until the hint starts at 3.5. It
    // can't be picked up earlier, so the hint never starts over a spoon already in hand.
    spoon_->run(delay(1.5f), backOut(moveTo(1, kSpoonHome)), delay(1), [this] { showScoopingHint(0); });
}

void PopCorn_View::showScoopingHint(float wait) {
    hintOverlay->OneWayHintAnimation(wait, kSpoonHome, kScoopingPlace, HintAnimation::kForever, 1);
}

void PopCorn_View::pickUpSpoon() {
    TapSound();
    popcornStep = Step::SpoonHeld;
    hintOverlay->HideHint();
    spoon_->setZ(kRaisedZ);
    machineLayer->openDoor();
    scoopHint->RoundHint(kScoopingPlace, 0);
    // No `carried` is given, because the spoon and its tip follow the finger at different offsets
    // and `carrySpoon` places both.
    beginDrag({.advance = [this] { return carrySpoon(); },
               .done = [this] { fillBox(); },
               .abandoned = [this] { returnSpoon(); },
               .keepsPanelUntilMoved = true});
}

bool PopCorn_View::carrySpoon() {
    const Vec2 finger = touchPoint;
    spoon_->setPosition(finger + kSpoonFromFinger);
    spoonTip_->setPosition(finger + kTipFromFinger);

    const int contacts = machineLayer->kernelsAt(spoonTip_->position());
    scoopCount += contacts;
    // `scoopCount` survives a dropped spoon, so on a new try it may already be 50 or more;
    // requiring a contact now keeps the spoon from filling away from the popcorn. The visibility
    // test lets the sound and the new ring start once per filling.
    if (contacts > 0 && scoopCount >= kContactsToFillSpoon && !spoonPopcorn_->isVisible()) fillSpoon();

    // The tip trails the finger, so it is still short of the zone when the finger is on the ring.
    const bool isOverBox = spoonTip_->box().intersects(kDropZone) || isFingerOn(kBoxMouth);
    // An empty spoon over the box does not end the drag.
    return isOverBox && spoonPopcorn_->isVisible();
}

void PopCorn_View::fillSpoon() {
    audio().playEffect("pop corn take in bucket.mp3");
    scoopHint->RoundHint(kBoxMouth, 0);
    spoonPopcorn_->show();
}

void PopCorn_View::returnSpoon() {
    popcornStep = Step::SpoonWaits;
    scoopHint->HideRoundHint();
    // A dropped spoon loses its load but not its count, so the next contact can fill it again if
    // it was full.
    spoonPopcorn_->hide();
    machineLayer->closeDoor();
    spoon_->run(
        backOut(moveTo(0.5f, kSpoonHome)), [this] { showScoopingHint(0.5f); }, ZorderLocal(0));
}

void PopCorn_View::fillBox() {
    popcornStep = Step::BoxFilled;
    Touch_Method(3);
    scoopHint->HideRoundHint();
    park(spoon_);
    machineLayer->closeDoor();
    for (std::size_t i = 0; i < kHeaps.size(); ++i) heaps_[i]->run(scaleTo(0.5f, kHeaps[i].scale));

    // The heaps finish growing after 0.5 seconds, so the photo at 1.2 shows them at full size. It
    // is taken before the view is left, while the box still exists.
    box_->after(1.2f, [this] {
        take_photo();
        goTo<BoxView>();
    });
}

void PopCorn_View::take_photo() {
    const RenderTexture* photo = photograph(boxShadow_, {box_}, kPhotoFrame);
    const std::string path = savePhoto(photo, photoName(kPopcornPhotoSlot));
    logDebug("=> %s", path.c_str());
}

}  // namespace wembleton
