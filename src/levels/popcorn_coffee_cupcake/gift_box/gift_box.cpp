/*
 * Walks through the fixed steps held in `boxStep`, from dragging the photo into the box to handing
 * over to the done button. setTool() sets the scene for the current step, the touch handlers act
 * by it, and UINevigate() moves on when the next button is pressed. Packing is the exception:
 * packPhoto() advances by itself. One tray serves the designs, the bows and the clip art, and is
 * restocked for each, while `carried_` holds whatever the finger has between picking up and
 * lifting.
 */
#include "levels/popcorn_coffee_cupcake/gift_box/gift_box.h"

#include <array>

#include "engine/storage/files.h"
#include "framework/photo_slots.h"
#include "levels/popcorn_coffee_cupcake/gift_box/tile_tray.h"
#include "levels/popcorn_coffee_cupcake/treat_globals.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

/// The box and the photo wait this far to either side of their places.
constexpr Vec2 kEntry{1000, 0};
constexpr Vec2 kBoxBesideTreat{556, 465};
constexpr Vec2 kBoxInTheMiddle{381, 521};
constexpr Vec2 kPhotoAboveFinger{0, 150};
constexpr Vec2 kDecorationAboveFinger{0, 50};

// In the box
constexpr int kPackedPhotoZ = 1;
constexpr int kFrontZ = 2;
constexpr int kLidZ = 3;
constexpr int kJumpingPhotoZ = 100;

// On the view
constexpr int kPhotoZ = 5;
constexpr int kPointerZ = 6;
constexpr int kDecorationZ = 7;
constexpr int kCarriedPhotoZ = 10;
constexpr int kOverlayZ = 100;

/// The pictures of one design. The lid has one for each fold after `kOpenLid`.
enum BoxPiece { kBack = 1, kFront = 2, kOpenLid = 3, kLooseLid = 6 };
constexpr Vec2 kOpenLidPlace{224, 378};
// Indexed by the folds already made: the first fold uses {212, 447} with picture 4, the fourth
// {219, 474} with picture 7.
constexpr std::array<Vec2, 4> kFoldedLidPlaces{{{212, 447}, {200, 419}, {84, 457}, {219, 474}}};
constexpr int kFoldCount = kFoldedLidPlaces.size();

constexpr const char* kBowPictures = "LV_bow_%d.png";
constexpr const char* kClipArtPictures = "LV_clip_Art_%d.png";
constexpr float kBoxTileScale = 0.2f;
constexpr float kDecorationTileScale = 0.8f;
constexpr float kDoneButtonReach = 60;

std::string boxPicture(int design, int piece) {
    return numbered("LV_box_%d_%d.png", design, piece);
}

// Front and lid are children of the back, so the tray can place and scale the miniature as one
// sprite.
Sprite* makeBoxTile(int design) {
    auto* tile = make<Sprite>(boxPicture(design, kBack));
    createSprite(tile, boxPicture(design, kFront), tile->size().center());
    createSprite(tile, boxPicture(design, kLooseLid), {214.5, 425.5});
    return tile;
}

// The lambda keeps the bare pointer, so `pictures` must outlive the stock, as the string constants
// above do.
TileTray::Stock decorations(int family, const char* pictures) {
    return {family, kDecorationTileScale,
            [pictures](int tile) { return make<Sprite>(numbered(pictures, tile)); }};
}

Action beckon() {
    return pulse(0.3f, 0.9f);
}

}  // namespace

// Set-up

void BoxView::init() {
    initFrame("Bowl_view_Bg.png", kOverlayZ);
    addBox();
    tray_ = add<TileTray>();
    addTreatPhoto();
    addDecorationsAndHints();
    nextButton = createSprite(this, "Common_next.png", {IPAD_WIDTH - 60, IPAD_HEIGHT / 2}, kOverlayZ);
    // Transparent until revealNextButton() runs; onTouchesBegan() accepts a tap on it only at full
    // opacity, so not during the fade either.
    nextButton->setOpacity(0);
    scheduleIntro(0.5f);
}

void BoxView::addBox() {
    box_ = createSprite(this, boxPicture(1, kBack), kBoxBesideTreat + kEntry);
    box_->setScale(0.5f);
    // As children of the box, front and lid move and scale with it. Their z values, 2 and 3, leave
    // 1 free for the packed photo, between the back and the front.
    boxFront = createSprite(box_, boxPicture(1, kFront), box_->size().center(), kFrontZ);
    boxLid = createSprite(box_, boxPicture(1, kOpenLid), kOpenLidPlace, kLidZ);
}

void BoxView::addTreatPhoto() {
    constexpr Treat kPopcorn{{155, 445}, 0.7f, 0.5f, 0.9f};
    // Packed, a cupcake fills the box's window from its mold to its topping.
    constexpr Treat kOtherTreat{{155, 395}, 0.7f, 0.5f, 0.88f};
    // The cupcake wins if both flags are set. With neither set, the photo comes from the slot in
    // `itemDoneCTR` and is shown with the same measures as a cupcake.
    const bool isCupcake = cupcake_flag == kHandsToGiftBox;
    const bool isPopcorn = !isCupcake && popcorn_flag == kHandsToGiftBox;
    treat_ = isPopcorn ? kPopcorn : kOtherTreat;

    const int slot = isCupcake ? kCupcakePhotoSlot : isPopcorn ? kPopcornPhotoSlot : itemDoneCTR;
    const std::string photo = files().writablePath(photoName(slot));
    treatPhoto = createSprite(this, files().exists(photo) ? photo : "", treat_.home - kEntry, kPhotoZ);
    // Without a picture there would be nothing to drag, and no way to the end.
    if (treatPhoto->box().isEmpty()) {
        treatPhoto->setPicture(isCupcake ? "Cupcake_CakeBaking_5.png" : "PV_PopcornBox_1.png");
    }
    treatPhoto->setScale(treat_.restingScale);
}

void BoxView::addDecorationsAndHints() {
    // Empty until one is chosen, and so neither seen nor touched.
    bow = createSprite(this, "", {286, 541}, kDecorationZ);
    clipArt = createSprite(this, "", {417, 445}, kDecorationZ);

    hintHand = createSprite(this, "Common_Indication_Hand.png", kParked, kPointerZ);
    hintHand->setAnchor({0.1f, 0.9f});
    dropArrow = createSprite(this, "p2_s2_arrow.png", kParked, kPointerZ);
    dropArrow->setAnchor({0.5f, 0});
    dropArrow->run(beckon());
}

// Steps

void BoxView::setTool() {
    Touch_Method(1);
    switch (boxStep) {
        case Step::Pack: return bringInBoxAndTreat();
        case Step::Design: return offerDesigns();
        case Step::Lid: return offerLid();
        case Step::Bow: return offerBows();
        case Step::ClipArt: return offerClipArt();
        case Step::Done: return finish();
    }
}

void BoxView::bringInBoxAndTreat() {
    audio().playEffect("Let's put it in a Gift Box.mp3");
    // The hint reads the positions of photo and box when it starts, so it waits until the
    // half-second slides below are over.
    after(0.6f, [this] { showPackingHint(); });
    box_->run(moveBy(0.5f, -kEntry));
    treatPhoto->run(moveBy(0.5f, kEntry));
}

void BoxView::offerDesigns() {
    box_->run(together(moveTo(0.5f, kBoxInTheMiddle), scaleTo(0.5f, 0.8f)));
    // The step's number doubles as the family of the unlock keys: 2 for designs, 4 for bows, 5 for
    // clip art.
    tray_->offer({static_cast<int>(boxStep), kBoxTileScale, makeBoxTile});
    tray_->run(TileTray::slideIn(), [this] { pointAtFirstTile(); });
}

void BoxView::offerLid() {
    audio().playEffect("Let's wrape it up for her.mp3");
    after(0.6f, [this] { showLidHint(); });
    tray_->run(TileTray::slideOut());
}

void BoxView::offerBows() {
    // offerLid() has already sent the tray out, so it can be restocked at once, unlike in
    // offerClipArt().
    tray_->offer(decorations(static_cast<int>(boxStep), kBowPictures));
    tray_->run(TileTray::slideIn(), [this] { pointAtFirstTile(); });
}

void BoxView::offerClipArt() {
    ToolEntrySound();
    const auto restock = [this] { tray_->offer(decorations(static_cast<int>(boxStep), kClipArtPictures)); };
    // The tray still shows the bows, so the restocking sits between the two slides, where the swap
    // of tiles goes unseen.
    tray_->run(TileTray::slideOut(), restock, TileTray::slideIn(), [this] { pointAtFirstTile(); });
}

void BoxView::finish() {
    audio().stopAllEffects();
    // From here on bow and clip art are placed in the lid's space. Touches no longer pick them up,
    // since onTouchesBegan() returns early in the last step.
    reparentInPlace(bow, boxLid);
    reparentInPlace(clipArt, boxLid);
    logDebug("GO TO Level Screen");
    tray_->run(TileTray::slideOut());
    controlPanel_->ShowDoneBTN();
    pointAtCorner(controlPanel_->doneButton());
}

// Hints

void BoxView::pointAtFirstTile() {
    hintOverlay->ShowTapHintHand(tray_->placeOfTile(1), 0, 0);
}

Vec2 BoxView::placeOfDoneButton() const {
    // The panel has a space of its own, so the point passes through world space before it can be
    // compared with a touch in the view.
    return toLocal(controlPanel_->toWorld(controlPanel_->placeOfDoneButton()));
}

void BoxView::pointAtCorner(const Node& button) {
    hintOverlay->ShowTapHintHand(hintOverlay->placeBeside(button), HintAnimation::kFromTheLeft, 1);
}

void BoxView::showPackingHint() {
    parkHintHand();
    // Both positions are read once, when the action is built, so the hand doesn't follow a photo
    // that moves later. A round takes two seconds: one in flight and one unseen.
    hintHand->run(forever(placeAt(treatPhoto->position()), fadeIn(0), jumpTo(1, box_->position(), 150),
                          fadeOut(0), delay(1)));
}

void BoxView::showLidHint() {
    parkHintHand();
    // The lid hangs in the box and the hand in the view, so the lid's own position would not do
    // here.
    hintHand->setPosition(placeOf(boxLid));
    hintHand->run(beckon());
}

void BoxView::parkHintHand() {
    stopAndPark(hintHand);
    hintHand->setScale(1);
    // The packing hint may have been stopped in the second that it rests unseen.
    hintHand->setOpacity(255);
}

// Touch

void BoxView::onTouchesBegan(Vec2 point) {
    if (boxStep == Step::Done) {
        // The panel takes the tap, and the level-complete popup would open over a hand still beckoning.
        if ((point - placeOfDoneButton()).length() < kDoneButtonReach) hintOverlay->HideHint();
        return;
    }
    // A second finger can't pick up or press anything while the first one carries.
    if (carried_) return;

    if (boxStep == Step::Pack && isTouched(treatPhoto)) return pickUpPhoto();
    // The order settles overlaps: clip art comes before the bow, and both before the lid, the
    // tiles and the buttons. A bow can still be moved while clip art is being chosen.
    if (isTouched(clipArt)) return pickUpDecoration(clipArt);
    if (isTouched(bow)) return pickUpDecoration(bow);
    // The count also keeps foldLid() within its four places; a tap on the shut lid falls through
    // to the checks below.
    if (boxStep == Step::Lid && foldsDone_ < kFoldCount && isTouched(boxLid)) return foldLid();
    if (const int tile = tray_->tileAt(point); tile != TileTray::kNoTile) {
        // A locked tile uses up the tap without being chosen.
        if (!tray_->offerVideoFor(tile)) chooseTile(tile);
        return;
    }
    if (tray_->turnPageAt(point)) return Touch_Method(0.5f);
    if (nextButton->opacity() == 255 && isTouched(nextButton)) pressNextButton();
}

// Not the shared drag: what is carried here lands where the finger lifts, the photo in the box if it is
// aimed there and a decoration wherever it is let go.
void BoxView::onTouchesMoved(Vec2 point) {
    if (!carried_) return;
    hideControlPanel();
    // With the finger at {400, 300}, the photo sits at {400, 450} and a decoration at {400, 350},
    // where the hand doesn't cover them.
    carried_->setPosition(point + (carried_ == treatPhoto ? kPhotoAboveFinger : kDecorationAboveFinger));
}

void BoxView::onTouchesEnded(Vec2 point) {
    showControlPanel();
    // Emptied before the drop is handled, so nothing counts as carried once the finger is up.
    if (const Sprite* released = std::exchange(carried_, nullptr)) {
        audio().playEffect("put tap.mp3");
        if (released == treatPhoto) dropPhoto();
    }
    // Must come after dropPhoto(), which takes the arrow as a target too.
    park(dropArrow);
    logDebug("BoxView : [%d] Vec2(POSX*%.2f,POSY*%.2f)", touchLogCount++, point.x, point.y);
}

// What the child does

void BoxView::pickUpPhoto() {
    TapButtonSound();
    dropArrow->setPosition(box_->position() + Vec2{0, 100});
    carried_ = treatPhoto;
    treatPhoto->setScale(treat_.carriedScale);
    treatPhoto->setZ(kCarriedPhotoZ);
}

void BoxView::dropPhoto() {
    // The photo rides so high above the finger that it clears the box when the finger is at the opening.
    const bool isAimedAtBox = isTouched(box_) || isTouched(dropArrow);
    if (isAimedAtBox || treatPhoto->box().intersects(box_->box())) return packPhoto();
    Touch_Method(0.5f);
    // The photo keeps its carried size and z until it is home. The half second given to
    // Touch_Method() outlasts the 0.45-second flight.
    treatPhoto->run(moveTo(0.45f, treat_.home), scaleTo(0, treat_.restingScale), ZorderLocal(kPhotoZ));
}

void BoxView::packPhoto() {
    parkHintHand();
    Touch_Method(3);
    burstAt(box_->position(), 0.5f);

    reparentInPlace(treatPhoto, box_, kJumpingPhotoZ);
    // The scale multiplies with the box's: popcorn at 0.9 in a box at 0.5 shows at 0.45, and at
    // 0.72 once offerDesigns() has enlarged the box to 0.8.
    treatPhoto->setScale(treat_.packedScale);
    treatPhoto->setAnchor({0.5f, 0});
    treatPhoto->run(jumpTo(0.6f, {box_->width() / 2 + 20, 20}, 50));
    // Runs alongside the jump. Halfway through, the photo falls from z 100 to 1, and so comes down
    // behind the front and the lid instead of over them.
    treatPhoto->run(delay(0.3f), ZorderLocal(kPackedPhotoZ));

    // Changed at once, so that the packed photo can't be picked up again; the next scene waits
    // until the jump is over.
    boxStep = Step::Design;
    after(1, [this] { setTool(); });
}

void BoxView::chooseTile(int tile) {
    hintOverlay->HideHint();
    TapButtonSound();
    tray_->choose(tile);
    revealNextButton();

    if (boxStep == Step::Design) {
        burstAt(box_->position());
        // Stays 0 until a tile is chosen. As only a choice reveals the next button in this step,
        // foldLid() always finds a real design here.
        boxDesign = tile;
        box_->setPicture(boxPicture(boxDesign, kBack));
        boxFront->setPicture(boxPicture(boxDesign, kFront));
        boxLid->setPicture(boxPicture(boxDesign, kOpenLid));
    } else if (boxStep == Step::Bow) {
        putOn(bow, kBowPictures, tile);
    } else if (boxStep == Step::ClipArt) {
        if (!std::exchange(praiseVoicePlayed, true)) audio().playEffect("Yup,She liked that.mp3");
        putOn(clipArt, kClipArtPictures, tile);
    }
}

void BoxView::foldLid() {
    TapButtonSound();
    Touch_Method(0.5f);
    burstAt(placeOf(boxLid));
    boxLid->setPosition(kFoldedLidPlaces[foldsDone_]);
    ++foldsDone_;
    // The count has already gone up: the first fold of design 3 shows "LV_box_3_4.png".
    boxLid->setPicture(boxPicture(boxDesign, kOpenLid + foldsDone_));
    if (foldsDone_ < kFoldCount) return;

    Touch_Method(1);
    parkHintHand();
    // Revealed only after the fourth fold, so the bows can't be reached with the lid half shut.
    revealNextButton();
}

// Only the picture changes, so a decoration that has been dragged stays where it is when another
// tile is chosen.
void BoxView::putOn(Sprite* decoration, const char* pictures, int tile) {
    burstAt(decoration->position());
    decoration->setPicture(numbered(pictures, tile));
}

void BoxView::pickUpDecoration(Sprite* decoration) {
    TapButtonSound();
    carried_ = decoration;
}

// The next button

void BoxView::revealNextButton() {
    // A changed choice leaves a running fade or pulse alone and only brings the pointing hand
    // back.
    if (!nextButton->isBusy()) nextButton->run(fadeIn(1), beckon());
    pointAtCorner(*nextButton);
}

void BoxView::pressNextButton() {
    hintOverlay->HideHint();
    pressButton(nextButton, [this] { UINevigate(); });
}

void BoxView::UINevigate() {
    nextButton->setOpacity(0);
    // Relies on the steps being numbered without gaps: Bow, 4, becomes ClipArt, 5.
    boxStep = static_cast<Step>(static_cast<int>(boxStep) + 1);
    setTool();
}

}  // namespace wembleton
