/*
 * Runs the decorating step, from the bare candy to the photos that the eating step uses. A touch
 * goes first to the reset question if it is open, then to the corner buttons, the edit panel and
 * the tray, and last to the candy. There it stamps the chosen decoration onto a canvas, or grabs
 * or places a sticker. A photo of the scene with a candy-shaped hole lies over that canvas, so it
 * has to be retaken whenever the background changes. Finishing saves the decorated candy and the
 * stickers as two pictures before it opens the next step.
 */
#include "levels/slushy_icecandy/ice_candy/decorating.h"

#include "engine/render/color_layer.h"
#include "engine/render/progress_bar.h"
#include "framework/saved_files.h"
#include "levels/shared/reset_question.h"
#include "levels/slushy_icecandy/ice_candy/eating.h"
#include "levels/slushy_icecandy/last_scene.h"

namespace wembleton {
namespace {

using Tab = CandyItemTray::Tab;

// The cut-out lies just above the stamp canvas at 0 and below the drops and stickers, so it trims
// stamps but never covers those two.
constexpr int kCutOutZ = 1;
constexpr int kDropsZ = 10;
constexpr int kStickersZ = 49;
constexpr int kTrayZ = 50;
constexpr int kButtonZ = 51;
constexpr int kEditPanelZ = 100;
constexpr int kQuestionZ = 5000;

constexpr float kCandyScale = 1.15f;
constexpr Size kPhotoSize{394, 554};
/// In the space of the photo.
constexpr Vec2 kStickPlace{202, 550};
constexpr Vec2 kHolePlace{390, 685};
constexpr Vec2 kCandyHint{425, 670};

/// By mould.
constexpr Vec2 kDropPlaces[][4] = {
    {{250, 726}, {247, 927}, {567, 639}, {522, 930}}, {{250, 726}, {303, 865}, {567, 639}, {566, 779}},
    {{250, 726}, {273, 878}, {526, 616}, {567, 875}}, {{250, 726}, {279, 907}, {567, 639}, {522, 930}},
    {{250, 726}, {247, 927}, {567, 639}, {522, 930}}, {{250, 726}, {342, 884}, {567, 639}, {499, 891}},
};

// A drag stamps where it begins, then on its 2nd, 6th and 10th move, and so on.
constexpr int kMovesToFirstStamp = 2;
constexpr int kMovesBetweenStamps = 4;
constexpr float kLowestSticker = 100;
constexpr float kHighestSticker = 900;
constexpr float kRightmostSticker = 622;

CandySticker sweetSticker(int number) {
    // The first is a wide one.
    return {numbered("candy_use_%d.png", number), 0.7f, number == 1 ? 0.3f : 0.5f};
}

CandySticker faceSticker(int number) {
    return {numbered("face_use_%d.png", number), 0.8f, 0.2f};
}

// Made afresh for each photo, since a node without a parent does not outlast the step of the game
// loop.
Sprite* candyShapeAt(Vec2 place) {
    return stencil(numbered("inv_v3_in-part-%d.png", which_candy), place, kCandyScale);
}

}  // namespace

// The order matters: cutBG photographs what addCandy made, the edit panel needs the sticker node,
// and the first hint asks the tray for its place.
void View_6::init() {
    setUp("view_6_Bg_1.png");
    which_bg = 0;
    addCandy();
    stamps_ = addStampCanvas(this);
    cutBG();
    stickers_ = addChild(make<Node>(), kStickersZ);
    stickers_->setName("Stickers");
    addControls();
    addResetQuestion();
    hintTapAt(tray_->firstTabPlace(), 0.5f);
    scheduleIntro(1);
}

void View_6::Start_Vocal() {
    say("Select a some toppings for candy.mp3");
}

void View_6::addCandy() {
    // It was photographed in its mould, tip down. The size holds the stick in place without a photo too.
    candy_ = createSprite(this, filename_without_mould, kCandyPlace);
    candy_->setSize(kPhotoSize);
    // The negative height turns the photo tip up. Children turn with it, so the stick, near the
    // top of the photo's space, comes out at the bottom.
    candy_->setScale(kCandyScale, -kCandyScale);
    createSprite(candy_, numbered("cut_stick_%d.png", stick_num), kStickPlace, -1)->setScale(0.7f);
    gloss_ = createSprite(this, numbered("effect candy_%d.png", which_candy), {379, 718});

    auto* handle = add<ProgressBar>(numbered("full_stick_%d_s.png", stick_num), FillFrom::Top);
    // Read only after the candy has its size, place and scale. The stick's point (202, 550) lies
    // 273 above the photo's centre, which the flip and the scale turn into about 314 below it,
    // near y 369.
    handle->setPosition(candy_->toParentTransform().apply(kStickPlace));
    handle->setPercent(kHandlePercent);
    handle->setScaleY(-1);
    handle_ = handle;

    drops_ = addChild(make<Node>(), kDropsZ);
    // A mould number outside the table leaves the node without drops, but the node itself must
    // exist because the final photo names it.
    if (which_candy < 1 || which_candy > std::ssize(kDropPlaces)) return;
    int number = 0;
    for (const Vec2 place : kDropPlaces[which_candy - 1])
        createSprite(drops_, numbered("water_Drops_%d.png", ++number), place);
}

void View_6::addControls() {
    tray_ = addChild(make<CandyItemTray>(), kTrayZ);
    finishButton_ = createSprite(this, "Common_next.png", {IPAD_WIDTH - 66, nearTop(960)}, kButtonZ);
    resetButton_ = createSprite(this, "Common_Replay.png", {IPAD_WIDTH - 66, nearTop(845)}, kButtonZ);
    // Hidden by its scale until the first stamp or sticker; a new background alone does not bring
    // it out.
    resetButton_->setScale(0);
    editPanel_ = addChild(make<CandyStickerPanel>(stickers_), kEditPanelZ);
    editPanel_->setPosition({690, 600});
}

void View_6::addResetQuestion() {
    resetQuestion_ = addChild(make<ResetQuestion>("Do You Really Want reset?"), kQuestionZ);
    createSprite(resetQuestion_, "PopUp_Bg copy.png", kCanvasCenter, -1)->setScale(2);
    resetQuestion_->hide();
}

void View_6::cutBG() {
    if (cutOut_) cutOut_->removeFromParent();
    // The photo is a still picture of these four nodes, and it hides their live versions
    // everywhere but in the hole.
    cutOut_ = photographAround({candyShapeAt(kHolePlace)}, this, {background_, candy_, gloss_, handle_});
    addChild(cutOut_, kCutOutZ);
}

void View_6::onTouchesBegan(Vec2 point) {
    // Both notes concern a single touch, so they are cleared before it is answered.
    hasHinted_ = false;
    itemHint_.reset();
    answerTouch(point);
    // The hint follows all that the touch did, which may have hidden an earlier one.
    if (itemHint_) {
        hintTapAt(*itemHint_, 0.5f);
    } else if (hasDecorated_ && !hasHinted_ && !resetQuestion_->isVisible()) {
        hintNext(finishButton_);
    }
}

void View_6::answerTouch(Vec2 point) {
    // While the question is open it takes every touch, and nothing beneath it responds.
    if (resetQuestion_->isVisible()) return answerResetQuestion();
    if (isTouched(finishButton_) && !isWaiting()) return finish();
    if (isTouched(resetButton_) && !resetButton_->isBusy()) askToReset();

    const bool isOnEditPanel = editPanel_->press(point);
    if (isOnEditPanel) {
        // Without this, a tap on the panel could also put a new sticker on the candy.
        isArmed_ = false;
    } else if (const auto tab = tray_->tabAt(point)) {
        tapTab(*tab);
    }
    if (tray_->turnPageAt(point)) {
        TapSound();
        // Until something is decorated, the hand leads to the first item, and follows the pages.
        if (!hasDecorated_) itemHint_ = tray_->wayToFirstItem();
    }
    // Tested before the wait below, so the child can change items during the short pause that
    // follows a choice. Returning here keeps the same tap from stamping.
    if (const auto item = tray_->itemAt(point)) return chooseItem(*item);
    if (isWaiting()) return;

    // With a decoration chosen, touchCandy can still grab a sticker but cannot place one.
    if (!decoration_.empty()) startStamping(point);
    if (!isOnEditPanel) touchCandy(point);
    if (tray_->isOnCloseButton(point)) {
        TouchEnableWithDuration(0.4f);
        hint_->HideHint();
        TapSound();
        tray_->pressCloseButton();
    }
}

// Not the shared drag: a sticker has no target and stays where it is let go, kept within the candy's
// reach; a move may also stamp a trail.
void View_6::onTouchesMoved(Vec2 point) {
    if (resetQuestion_->isVisible()) return;
    if (editPanel_->dragTo(point)) setCornerButtonsVisible(false);
    // The test for a positive count comes first, so a drag that did not begin with a stamp stays
    // at 0 and leaves no trail.
    if (movesToStamp_ > 0 && --movesToStamp_ == 0 && !decoration_.empty()) {
        stamp(stamps_, decoration_, point);
        movesToStamp_ = kMovesBetweenStamps;
    }
}

void View_6::onTouchesEnded(Vec2 point) {
    CandyStep::onTouchesEnded(point);
    // Undoes the hiding that a sticker drag causes, so the buttons do not stay away after the
    // finger lifts.
    setCornerButtonsVisible(true);
    editPanel_->letGo();
    movesToStamp_ = 0;
    isArmed_ = true;
}

void View_6::setCornerButtonsVisible(bool visible) {
    finishButton_->setVisible(visible);
    resetButton_->setVisible(visible);
    visible ? showControlPanel() : hideControlPanel();
}

void View_6::tapTab(Tab tab) {
    TouchEnableWithDuration(0.4f);
    editPanel_->hide();
    TapSound();
    hint_->HideHint();
    if (tab != Tab::Backgrounds) isArmed_ = false;
    if (tray_->toggle(tab)) itemHint_ = tray_->wayToFirstItem();
}

void View_6::chooseItem(CandyItemTray::Choice item) {
    TapSound();
    // A locked item returns before anything is cleared, so the child keeps the tool in hand.
    if (tray_->isLocked(item)) return tray_->requestVideo(item);

    hint_->HideHint();
    // Only the Decorations case fills this again, so any other choice ends stamping. The chosen
    // sticker is left alone here: after a new background, the child can go on placing it.
    decoration_.clear();
    switch (item.tab) {
        case Tab::Decorations:
            decoration_ = numbered("Decoration_use_%d.png", item.number);
            promptToDecorate();
            break;
        case Tab::Candies: chooseSticker(sweetSticker(item.number)); break;
        case Tab::Faces: chooseSticker(faceSticker(item.number)); break;
        case Tab::Backgrounds: chooseBackground(item.number); break;
    }
    // Keeps touches off the candy and the finish button for half a second, while the tray still
    // answers.
    stayBusyFor(0.5f);
    askForPraise();
}

void View_6::chooseBackground(int number) {
    editPanel_->hide();
    which_bg = number;
    background_->setPicture(numbered("view_6_Bg_%d.png", number));
    // Must follow the change of picture, or the cut-out would go on showing the old background
    // around the candy.
    cutBG();
    countSuccess();
    tray_->releaseTabs();
    offerFinish();
}

void View_6::chooseSticker(CandySticker kind) {
    editPanel_->showPreview(kind);
    chosenSticker_ = std::move(kind);
    // Armed at once instead of at the next lift, because the touch lock after a tap on a tab may
    // have swallowed that lift.
    isArmed_ = true;
    promptToDecorate();
}

void View_6::promptToDecorate() {
    tray_->close();
    hintTapAt(kCandyHint, 0.1f);
    // Stops onTouchesBegan from replacing this hand with the one for the finish button.
    hasHinted_ = true;
}

void View_6::startStamping(Vec2 point) {
    TapSound();
    // The first stamp drops the sticker, so a later change of background does not bring it back.
    chosenSticker_.reset();
    hint_->HideHint();
    stamp(stamps_, decoration_, point);
    movesToStamp_ = kMovesToFirstStamp;
    resetButton_->setScale(1);
    offerFinish();
}

void View_6::touchCandy(Vec2 point) {
    if (editPanel_->hasStickers()) hint_->HideHint();
    // A touch on the tray ends here, and so does one that grabs a sticker; otherwise a new sticker
    // would land on top of the old one.
    if (tray_->isOnTray(point) || grabSticker(point)) return;
    if (!chosenSticker_ || !decoration_.empty() || !isFreeForSticker(point)) return;
    hint_->HideHint();
    if (isArmed_) placeSticker(point);
}

bool View_6::grabSticker(Vec2 point) {
    // The tab bar is tested first because grabAt takes hold of the sticker it finds.
    if (tray_->isOnTabBar(point) || !editPanel_->grabAt(point)) return false;
    audio().playEffect("common tap.mp3");
    isArmed_ = false;
    tray_->close();
    return true;
}

bool View_6::isFreeForSticker(Vec2 point) const {
    // The limits themselves are excluded: y 100 is refused and 101 accepted. There is no limit on
    // the left.
    return point.y > kLowestSticker && point.y < kHighestSticker && point.x < kRightmostSticker;
}

void View_6::placeSticker(Vec2 point) {
    audio().playEffect("common tap.mp3");
    resetButton_->setScale(1);
    // The caller has checked that a sticker is chosen. The choice is kept, so each further tap
    // places another of the same kind.
    editPanel_->place(*chosenSticker_, point);
    countSuccess();
    askForPraise();
    offerFinish();
}

void View_6::offerFinish() {
    // The button is busy while it pulses, so later decorations do not start a second pulse over
    // the first.
    if (!finishButton_->isBusy()) ScaleInOutEffect(finishButton_);
    hasDecorated_ = true;
}

void View_6::askToReset() {
    TapSound();
    resetButton_->run(pressed());
    resetQuestion_->show();
}

void View_6::answerResetQuestion() {
    if (isWaiting()) return;
    if (Sprite* yes = resetQuestion_->yesButton(); isTouched(yes)) {
        TapEffect(yes);
        // The wait of 1.2 s outlasts the 0.4 s before the change of scene, so a second tap cannot
        // start another.
        stayBusyFor(1.2f);
        audio().stopAllEffects();
        // Comes before the change of scene is planned, so that only older plans are dropped.
        // Likewise the tap sound starts after all effects are stopped, or it would be cut off.
        cancelPlans();
        TapSound();
        yes->after(0.4f, goTo<View_6>);
    } else if (Sprite* no = resetQuestion_->noButton(); isTouched(no)) {
        TapEffect(no);
        TapSound();
        // Touch stays off until the question has gone, and the callback below must turn it on
        // again.
        DisableTouch();
        background_->after(0.4f, [this] {
            EnableTouch();
            resetQuestion_->hide();
            // No hand shows under the question; the way on is pointed at once it has gone.
            if (hasDecorated_) hintNext(finishButton_);
        });
    }
}

void View_6::finish() {
    // Keeps the touch that finishes from also starting a hint at the button just pressed.
    hasHinted_ = true;
    frst_time = kJustHandedOver;
    TapSound();
    stayBusyFor(4);
    // The pulse has to end first, or it would compete with the press for the button's scale.
    finishButton_->stopActions();
    // The photos are taken one at a time with a gap between, and both paths are set before the
    // eating step is created. The closing delay keeps the button busy during the change.
    finishButton_->run(
        pressed(), [this] { take_Finel_Photo(); }, delay(kPhotoGap), [this] { photographStickers(); },
        delay(kPhotoGap), [this] { handOver(); }, delay(3));
}

void View_6::take_Finel_Photo() {
    filenameC =
        savePhoto(photographThrough(candyShapeAt(kCandyPlace), this, {candy_, gloss_, stamps_, drops_}),
                  saved::kDecoratedCandy);
    logDebug("File Path: %s", filenameC.c_str());
}

void View_6::photographStickers() {
    // Taken over the whole canvas and without the candy's mask, so stickers that reach past the
    // candy's edge stay whole.
    filenameCandy = savePhoto(photograph(this, {stickers_}), saved::kCandyStickers);
    logDebug("candy path == %s", filenameCandy.c_str());
}

void View_6::handOver() {
    Scene* eating = createScene<View_7>();
    // The new scene starts under black, which fades in a tenth of a second and then removes
    // itself.
    eating->add<ColorLayer>(kBlack)->run(fadeOut(0.1f), removeSelf());
    pushLastScene(eating, this);
}

}  // namespace wembleton
