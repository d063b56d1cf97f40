/*
 * Offers twenty sticks, three to a page, beside the candy waiting in its mould, and keeps the
 * number of the picked one in `stick_num`. Touches are ignored while the scene is waiting;
 * otherwise they turn a page, leave in either direction or pick a stick. The first pick brings out
 * the next button, and later ones just replace the number. Both ways out share `leaveFor`.
 */
#include "levels/slushy_icecandy/ice_candy/stick_choice.h"

#include <array>

#include "levels/slushy_icecandy/ice_candy/freezing.h"
#include "levels/slushy_icecandy/ice_candy/fruit_stamping.h"

namespace wembleton {
namespace {

constexpr Vec2 kMouldPlace{384, -37};
constexpr std::array<Vec2, 3> kSlotPlaces{{{154, 453}, {380, 453}, {611, 453}}};
constexpr int kStickZ = 5;
constexpr int kStickCount = 20;
constexpr int kPickedOpacity = 190;

}  // namespace

void View_4::init() {
    setUp("v4_bg.png");
    audio().stopAllEffects();
    after(1.2f, [] { sound_M = audio().playEffect("select your favourite stick for candy.mp3"); });

    addWaitingCandy();
    previousButton_ = addPreviousButton();
    nextButton_ = addNextButton();
    nextButton_->setScale(0);
    addSticks();
    hintTapAt(kSlotPlaces.front(), 0.1f);
}

/// It keeps cool in a tub of ice, which is the same for every mould.
void View_4::addWaitingCandy() {
    createSprite(this, "back-part.png", kMouldPlace);
    // Goes in after the back of the tub and before its front pieces, so that these are drawn over
    // the candy.
    addCandyInMould(kMouldPlace, 0.8f);
    createSprite(this, "up-part.png", kMouldPlace);
    createSprite(this, "middal-part2.png", kMouldPlace);
}

void View_4::addSticks() {
    for (int stick = 1; stick <= kStickCount; ++stick) {
        // `slotOf` counts from 1. Twenty sticks in three places make seven pages, the last with
        // two sticks.
        const Vec2 place = kSlotPlaces[picker_.slotOf(stick) - 1];
        picker_.add(createSprite(this, numbered("cut_stick_%d.png", stick), place, kStickZ));
    }
    Sprite* back = createSprite(this, "v4_panel_prev.png", {65, 440});
    Sprite* forward = createSprite(this, "v4_panel_next.png", {715, 440});
    picker_.setArrows(back, forward);
    picker_.showPage(1);
}

void View_4::onTouchesBegan(Vec2 point) {
    if (isWaiting()) return;
    if (Node* arrow = picker_.turnAt(point)) {
        answerPageTurn(arrow);
    } else if (takesPrevious(previousButton_)) {
        leaveFor(goTo<View_3>);
    } else if (isTouched(nextButton_)) {
        pressNext();
    }
    if (const int stick = picker_.itemAt(point)) pickStick(stick);
}

void View_4::answerPageTurn(Node* arrow) {
    TapSound();
    arrow->run(pressed());
    TouchEnableWithDuration(0.75f);
    // Sticks count from 1, so 0 singles out none: turning a page clears the mark, while
    // `stick_num` keeps the choice.
    picker_.dimOnly(0, kPickedOpacity);
}

void View_4::pickStick(int stick) {
    hint_->HideHint();
    audio().stopAllEffects();
    // Reads the flag and sets it in one step, so the zoom and its sound come with the first pick
    // alone.
    const bool isFirstPick = !std::exchange(hasPicked_, true);
    if (isFirstPick) {
        nextButton_->run(zoomInAfter(0.2f));
        sound_Maker();
    }
    hintNext(nextButton_, isFirstPick ? 0.3f : 0);
    audio().playEffect("candy stick pop out.mp3");
    stick_num = stick;
    picker_.dimOnly(stick, kPickedOpacity);
    askForPraise();
}

void View_4::pressNext() {
    nextButton_->run(pressed());
    stayBusyFor(3);
    leaveFor(goTo<View_5>);
}

void View_4::leaveFor(Callback goToStep) {
    TapSound();
    // The clean-up waits along with the change of scene, which leaves the tap sound half a second
    // to be heard. Cancelling the plans drops the spoken line if it is still due: leaving 0.5
    // seconds after entry cancels at 1.0, before the line's 1.2.
    after(0.5f, [this, goToStep = std::move(goToStep)] {
        audio().stopAllEffects();
        cancelPlans();
        goToStep();
    });
}

}  // namespace wembleton
