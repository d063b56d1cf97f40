/*
 * Lets the child pick a fruit from a paged panel and stamp it onto a canvas that lies over the
 * stripes poured earlier. fruit_ links the two halves: picking sets it, stamping reads it, and the
 * hints use it to choose between the first fruit and the next button. A cover cut from the
 * background hides what is stamped outside the mould. On the way out, stripes and stamps are
 * photographed through the mould's shape, and the file paths go into variables outside the class.
 */
#include "levels/slushy_icecandy/ice_candy/fruit_stamping.h"

#include "framework/saved_files.h"
#include "levels/slushy_icecandy/ice_candy/pouring.h"
#include "levels/slushy_icecandy/ice_candy/stick_choice.h"
#include "screens/control_panel.h"
#include "screens/video_lock.h"

namespace wembleton {
namespace {

// The order matters: the stripes lie below the mould and the canvas, the cover hides stamps that
// spill over the mould's edge, and the controls stay above the cover.
constexpr int kStripesZ = 52;
constexpr int kMouldZ = 53;
constexpr int kCoverZ = 54;
constexpr int kControlsZ = 55;
constexpr int kTopHintZ = 10000;

constexpr Vec2 kMouldPlace{406, 446};
constexpr Vec2 kStampHint{466, 355};
constexpr std::array<Vec2, 3> kSlotPlaces{{{183, 899}, {386, 899}, {589, 899}}};
constexpr float kPickerTop = 987;

constexpr int kFruitCount = 15;
constexpr int kFreeFruits = 2;
constexpr int kPickedOpacity = 150;

}  // namespace

void View_3::init() {
    setUp("View_3_bg.png", kTopHintZ);
    audio().stopAllEffects();
    sayAfter(1.2f, "choose some fresh fruits for your candy.mp3");

    addFruits();
    previousButton_ = addPreviousButton(kControlsZ);
    nextButton_ = addNextButton(kControlsZ);
    // Needs the plates and arrows in picker_, so it comes after addFruits.
    hintTapAt(wayToFirstFruit(), 0.5f);

    mouldFront_ = createSprite(this, numbered("v3_up-part-%d.png", which_candy), kMouldPlace, kMouldZ);
    mouldBack_ =
        createSprite(this, numbered("v3_back-part-%d.png", which_candy), kMouldPlace - Vec2{0, 1}, kMouldZ);
    canvas_ = addStampCanvas(this, kMouldZ);
    scheduleOnce("cutBG", 1, [this] { cutBG(); });
    CreateCandy();
}

void View_3::addFruits() {
    // The panel, plates and arrows all move down by this one distance and so keep their places
    // relative to each other.
    const Vec2 drop{0, dropBelowControls(kPickerTop)};
    createSprite(this, "v3_panel.png", Vec2{385, 855} - drop, kControlsZ);
    locks_ = add<VideoLockedFamily>(1, kFruitCount,
                                    [](int fruit) { return keys::Tool_Sub_candy_fruit(fruit).name(); });
    // Fruits count from 1, as itemAt uses 0 for no fruit, and are added in that order. Fifteen
    // plates share three places, which makes five pages. Fruits 1 and 2 are free, and 3 to 15 are
    // locked.
    for (int fruit = 1; fruit <= kFruitCount; ++fruit) {
        const Vec2 place = kSlotPlaces[picker_.slotOf(fruit) - 1] - drop;
        Sprite* plate = createSprite(this, numbered("Plate_%d.png", fruit), place, kControlsZ);
        if (fruit > kFreeFruits) locks_->lock(fruit, plate, {60, 30}, 0.75f);
        picker_.add(plate);
    }
    Sprite* back = createSprite(this, "v4_panel_prev.png", Vec2{45, 898} - drop, kControlsZ);
    Sprite* forward = createSprite(this, "v4_panel_next.png", Vec2{725, 898} - drop, kControlsZ);
    picker_.setArrows(back, forward);
    picker_.showPage(1);
}

void View_3::CreateCandy() {
    stripes_ = addChild(make<CandyStripes>("v3_"), kStripesZ);
    stripes_->setPosition(kMouldPlace);
    for (int press = 0; press < num_ProgressBar; ++press)
        stripes_->addStripe(progressOrder[press], Percentage[press]);
}

// Takes a picture of the background and both mould parts with the mould's inside left out, and
// lays it over the canvas. Stamps then show only through that gap.
void View_3::cutBG() {
    addChild(photographAround({mouldInside()}, this, {background_, mouldFront_, mouldBack_}), kCoverZ);
}

Sprite* View_3::mouldInside() const {
    return stencil(numbered("v3_in-part-%d.png", which_candy), kMouldPlace);
}

void View_3::onTouchesBegan(Vec2 point) {
    if (isWaiting()) return;
    if (Node* arrow = picker_.turnAt(point)) return answerPageTurn(arrow);
    if (takesPrevious(previousButton_)) return goBack();
    if (isTouched(nextButton_)) finish();

    if (const int fruit = picker_.itemAt(point)) {
        hint_->HideHint();
        // A locked fruit leaves fruit_ as it was, so an earlier choice can still be stamped.
        if (locks_->isLocked(fruit)) {
            TapSound();
            // What was hinted before still wants doing.
            fruit_ > 0 ? hintNext(nextButton_) : hintTapAt(wayToFirstFruit(), HintAnimation::kIdleHintWait);
            return locks_->requestVideo(picker_.slotOf(fruit));
        }
        pickFruit(fruit);
    }
    // Until a fruit is picked, taps leave nothing on the canvas.
    if (fruit_ > 0) stampFruit(point);
    if (areTapsHeard_) audio().playEffect("common tap.mp3");
    if (isTouched(mouldBack_)) {
        hint_->HideHint();
        // Once a fruit is on the candy, the way on is the next button.
        if (fruit_ > 0) hintNext(nextButton_);
    }
}

void View_3::answerPageTurn(Node* arrow) {
    // No fruit has the number 0, so none stays marked. fruit_ itself is kept, and taps go on
    // stamping it without the tap sound.
    picker_.dimOnly(0, kPickedOpacity);
    areTapsHeard_ = false;
    TapSound();
    arrow->run(pressed());
    TouchEnableWithDuration(1);
    // Until a fruit is chosen, the hand leads to the first, and follows the pages.
    if (fruit_ == 0) hintTapAt(wayToFirstFruit(), 0.5f);
}

Vec2 View_3::wayToFirstFruit() const {
    return picker_.wayTo(1)->position();
}

void View_3::pickFruit(int fruit) {
    picker_.dimOnly(fruit, kPickedOpacity);
    areTapsHeard_ = true;
    fruit_ = fruit;
    hintTapAt(kStampHint, 0.5f);
}

void View_3::stampFruit(Vec2 point) {
    countSuccess();
    stamp(canvas_, numbered("fruit_%d.png", fruit_), point);
    askForPraise();
}

void View_3::goBack() {
    audio().stopAllEffects();
    // Has to come before after(), or it would cancel the departure too.
    cancelPlans();
    TapSound();
    after(0.3f, goTo<View_2>);
}

void View_3::finish() {
    audio().stopAllEffects();
    cancelPlans();
    TapSound();
    stayBusyFor(30);
    nextButton_->run(pressed(0.1f));
    hint_->HideHint();
    // The photo is taken while the stripes and canvas still exist, so it must come before the
    // change of step.
    after(0.2f, [this] {
        take_Finel_Photo();
        goTo<View_4>();
    });
}

// Only the stripes and the canvas are in the picture, cut to the mould's inside. The same picture
// is saved under two names, each with its own path variable.
void View_3::take_Finel_Photo() {
    const RenderTexture* photo = photographThrough(mouldInside(), this, {stripes_, canvas_});
    filename = savePhoto(photo, saved::kShapedTreat);
    logDebug("File Path: %s", filename.c_str());
    filename_without_mould = savePhoto(photo, saved::kCandyWithoutMould);
    logDebug("File Path without: %s", filename_without_mould.c_str());
}

}  // namespace wembleton
