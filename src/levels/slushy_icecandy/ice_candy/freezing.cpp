/*
 * Leads the child through a fixed chain of stages held in stage_. A touch counts only if it suits
 * the current stage; its handler calls enter() to move on, starts the animations and has the next
 * banner, hand and voice line shown. Freezing is the one stage that ends by itself, when the
 * countdown reaches zero. Banners, the hand and the delayed prompts are shared by the stages, so
 * each change has to clear away what the last one left. Leaving goes through leaveAfter, forwards
 * or back.
 */
#include "levels/slushy_icecandy/ice_candy/freezing.h"

#include <algorithm>

#include "engine/render/progress_bar.h"
#include "levels/slushy_icecandy/ice_candy/decorating.h"
#include "levels/slushy_icecandy/ice_candy/stick_choice.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

constexpr Vec2 kCandyOutside{396, 285};
constexpr Vec2 kCandyInside{396, 549};
constexpr float kDragDistance = 20;
constexpr Color kHeldTint{150, 150, 150};

/// The edge of the open door.
constexpr Rect kDoorStrip{7, 351, 85, 483};
constexpr Vec2 kHingeSide{85, 570};
constexpr Vec2 kHandleSide{516, 570};
constexpr Vec2 kSwitchHandPlace{170, 275};

struct Frost {
    Vec2 position;
    float scale;
};
constexpr Frost kFrost[] = {{{201, 675}, 1}, {{609, 710}, 1}, {{608, 539}, 1.1f}, {{237, 591}, 1.2f}};

struct Banner {
    const char* text;
    Size labelBox;
    Vec2 position;
};
// These values index both kBanners and banners_, so the three must keep one order. The pictures
// count from 1, so kDragBanner, which is 0, uses picture 1.
enum BannerIndex { kDragBanner, kCloseBanner, kSwitchBanner, kOpenBanner };
constexpr Banner kBanners[] = {
    {"Drag Your Candy into the freezer!", {500, 233}, {385, 900}},
    {"Swipe right to close the freezer's door!", {540, 187}, {400, 931}},
    {"Turn it on!", {380, 97}, {385, 931}},
    {"Swipe left to open the freezer's door!", {550, 208}, {400, 931}},
};
constexpr Vec2 kBannerWings{-5000, 931};
constexpr float kControlsRight = 230;

constexpr Vec2 kTimerPlace{453, 264};
constexpr const char* kPromptTimer = "Instruction";
constexpr const char* kClockTimer = "timer_clock";
constexpr int kFreezingSeconds = 10;
constexpr Color kDigitColor{31, 66, 200};

/// A translation has to fit beside the control panel where the screen ends too soon for it to fit below.
Size labelBoxOf(const Banner& banner) {
    Size box = banner.labelBox;
    if (dropBelowControls(banner.position.y + box.height / 2) > 0) {
        // The box is centred on the banner's position, so its half width may reach only as far as
        // kControlsRight. For the drag banner that leaves 2 * (385 - 230) = 310 instead of 500.
        box.width = std::min(box.width, 2 * (banner.position.x - kControlsRight));
    }
    return box;
}

}  // namespace

void View_5::init() {
    setUp("View_3_bg.png");
    // Going through prompt() lets enter() cancel the line if the candy is dragged in within the
    // first second.
    prompt(1, [this] {
        audio().stopAllEffects();
        say("drag your candy into the freezer.mp3");
    });

    previousButton_ = addPreviousButton();
    nextButton_ = addNextButton();
    nextButton_->setScale(0);
    addFreezer();
    addBanners();
    Instruction();
}

void View_5::addFreezer() {
    createSprite(this, "freezer.png", kCanvasCenter);
    addTimer();
    addCandy();
    for (const Frost& frost : kFrost)
        createSprite(this, "snow-part.png", frost.position)->setScale(frost.scale);
    door_ = createSprite(this, "door_open.png", {98, 589});
    switch_ = createSprite(this, "v5_off.png", {277, 276});
    hand_ = createSprite(this, "hint hand.png", kSwitchHandPlace);
    hand_->hide();
}

void View_5::addTimer() {
    timerWindow_ = createSprite(this, "v5_timer.png", kTimerPlace);
    // The timer is transparent rather than hidden, so that fadeTimerTo can bring it up. It reads
    // 00:00 from then until the freezer is switched on.
    timerWindow_->setOpacity(0);
    timerLabel_ = add<Label>("00:00", "cars.ttf", 85);
    timerLabel_->setPosition(kTimerPlace);
    timerLabel_->setTextColor(kDigitColor);
    timerLabel_->setOpacity(0);
}

void View_5::addCandy() {
    candy_ = addCandyInMould(kCandyOutside, 0.45f);
    // The stick is a child of the candy and so travels with it. stick_ is kept only for tinting.
    auto* stick = candy_->add<ProgressBar>(numbered("cut_stick_%d.png", stick_num), FillFrom::Top);
    stick->setPosition({200, 545});
    stick->setScale(0.73f);
    stick->setPercent(70);
    stick_ = stick;
}

void View_5::addBanners() {
    for (int index = kDragBanner; index <= kOpenBanner; ++index) {
        const Banner& banner = kBanners[index];
        banners_[index] = addBanner(numbered("view -5 instrctn-%d.png", index + 1), banner.text,
                                    labelBoxOf(banner), kBannerWings);
    }
}

// Each handler changes the stage at once, before its animation is over, so a second tap cannot
// start the same step again.
void View_5::onTouchesBegan(Vec2 point) {
    if (isTouched(nextButton_) && !isWaiting()) {
        pressNext();
    } else if (takesPrevious(previousButton_)) {
        leaveAfter(0.3f, goTo<View_4>);
    } else if (stage_ == Stage::CandyInside && isOnOpenDoor(point)) {
        closeDoor();
    } else if (stage_ == Stage::Frozen && isTouched(door_)) {
        openDoor();
    } else if (stage_ == Stage::DoorClosed && isTouched(switch_)) {
        switchOn();
    }

    // Each new touch drops the old drag, and a drag begins only on a candy that is still outside.
    dragStart_.reset();
    if (stage_ == Stage::CandyOutside && isTouched(candy_)) {
        dragStart_ = point;
        stick_->setTint(kHeldTint);
    }
}

// The candy does not follow the finger. A move of 20 in any direction, such as 16 across and 12
// up, sends it in on its own.
void View_5::onTouchesMoved(Vec2 point) {
    if (dragStart_ && distance(*dragStart_, point) >= kDragDistance) slideCandyIn();
}

void View_5::onTouchesEnded(Vec2 point) {
    CandyStep::onTouchesEnded(point);
    dragStart_.reset();
    stick_->setTint(kWhite);
}

// Handlers call this before they schedule a prompt of their own, which it would otherwise cancel.
// The hand's gesture repeats forever, so hiding it is not enough and its actions are stopped too.
void View_5::enter(Stage stage) {
    stage_ = stage;
    cancelTimer(kPromptTimer);
    hand_->stopActions();
    hand_->hide();
}

// All prompts share one timer name, so enter() can cancel the pending one without knowing which it
// is.
void View_5::prompt(float wait, Callback show) {
    scheduleOnce(kPromptTimer, wait, std::move(show));
}

void View_5::showBanner(int index) {
    hideBanner();
    shownBanner_ = banners_[index];
    shownBanner_->run(moveTo(0.2f, kBanners[index].position));
}

// Needs a shownBanner_, which Instruction() sets before any touch can lead here.
void View_5::hideBanner() {
    shownBanner_->hide();
}

void View_5::fadeTimerTo(int opacity) {
    timerWindow_->run(fadeTo(0.5f, opacity));
    timerLabel_->run(fadeTo(0.5f, opacity));
}

void View_5::showHand(Vec2 position, Action gesture) {
    hand_->setPosition(position);
    hand_->show();
    hand_->run(forever(std::move(gesture)));
}

void View_5::showSwipe(Vec2 from, Vec2 to) {
    // Set on each call, so that a leftward swipe's flip does not stay on for a later one.
    hand_->setFlippedX(to.x < from.x);
    // The gesture is repeated, so it has to end where it began. The hand goes back only after it
    // has vanished, which keeps the jump out of sight.
    showHand(from, sequence(delay(0.5f), appear(), delay(0.5f), moveTo(0.5f, to), vanish(), placeAt(from)));
}

// Places the first banner directly, as showBanner() would try to hide a banner that is not set
// yet. The hand here belongs to hint_ and not hand_, so enter() does not remove it; slideCandyIn
// does.
void View_5::Instruction() {
    shownBanner_ = banners_[kDragBanner];
    shownBanner_->setPosition(kBanners[kDragBanner].position);
    hint_->OneWayHintAnimation(0, kCanvasCenter - Vec2{0, 250}, kCanvasCenter, HintAnimation::kForever, 2);
}

void View_5::Instruction1() {
    showBanner(kCloseBanner);
    // By then the candy's half second slide is over.
    prompt(1, [this] {
        showSwipe(kHingeSide, kHandleSide);
        say("Swipe right  to open the freezer's door.mp3");
    });
}

void View_5::Instruction2() {
    showHand(kSwitchHandPlace, sequence(vanish(), delay(0.25f), appear(), delay(0.25f)));
    showBanner(kSwitchBanner);
    prompt(1, [this] { say("Turn it on.mp3"); });
}

void View_5::Instruction3() {
    showBanner(kOpenBanner);
    prompt(1, [this] {
        say("Swipe left  to open the freezer's door.mp3");
        showSwipe(kHandleSide, kHingeSide);
    });
}

/// The hand sets off with its fingertip beyond the door's edge, and a child starts where it does.
bool View_5::isOnOpenDoor(Vec2 point) const {
    return kDoorStrip.contains(point) || Rect::around(kHingeSide, hand_->size()).contains(point);
}

void View_5::slideCandyIn() {
    enter(Stage::CandyInside);
    // Ends the drag while the finger is still down. With dragStart_ left set, the next move would
    // slide the candy in again.
    onTouchesEnded(touchPoint);
    say("object move.mp3");
    TouchEnableWithDuration(1);
    candy_->run(moveTo(0.5f, kCandyInside));
    fadeTimerTo(255);
    Instruction1();
    hint_->HideHint();
    askForPraise();
}

void View_5::closeDoor() {
    enter(Stage::DoorClosed);
    door_->run(delay(0.5f), showPicture("door_close_1.png"), delay(0.5f), showPicture("door_close_2.png"),
               startSound("freezer door close.mp3"), [this] { askForPraise(); });
    // The switch already works before this fires. If it is pressed by then, enter() cancels the
    // prompt and no hand appears too late.
    prompt(0.5f, [this] { Instruction2(); });
}

void View_5::switchOn() {
    enter(Stage::Freezing);
    TapSound();
    clockSound_.play("clock timer.mp3");
    switch_->setPicture("v5_on.png");
    hideBanner();
    say("freezer on off.mp3");
    secondsLeft_ = kFreezingSeconds;
    // The first step is taken at once, so the display goes from 00:00 straight to 00:09. The ninth
    // tick of the timer brings it to 00:00.
    timer_clock();
    scheduleEvery(kClockTimer, 1, [this] { timer_clock(); });
    scheduleIntro(3);
}

void View_5::Start_Vocal() {
    say("Leave it for sometime.mp3");
}

// The text is set before the test, so that 00:00 is seen. finishFreezing must stop the timer, or
// the count would go below zero.
void View_5::timer_clock() {
    timerLabel_->setText(numbered("00:%02d", --secondsLeft_));
    if (secondsLeft_ == 0) finishFreezing();
}

void View_5::finishFreezing() {
    logDebug("Done !!");
    enter(Stage::Frozen);
    cancelTimer(kClockTimer);
    clockSound_.stop();
    switch_->setPicture("v5_off.png");
    say("freezer time.mp3");
    Instruction3();
}

// Door, candy and button run on separate clocks that have to agree. The door stands open after
// about 1.3 seconds, the candy leaves at 2.2 as the timer fades from the place it is heading for,
// and arrives at 2.7. The next button follows at 3.
void View_5::openDoor() {
    enter(Stage::DoorOpened);
    TouchEnableWithDuration(2);
    door_->run(
        delay(0.8f), startSound("freezer door open.mp3"), [this] { hideBanner(); },
        showPicture("door_close_1.png"), delay(0.5f), showPicture("door_open.png"));
    candy_->run(
        delay(2.2f), [] { sound_Maker(); }, [this] { fadeTimerTo(0); }, moveTo(0.5f, kCandyOutside));
    after(3, [this] {
        ScaleInOutEffect(nextButton_);
        nextButton_->run(zoomInAfter(1));
        hintNext(nextButton_, 1.1f);
    });
}

void View_5::pressNext() {
    stayBusyFor(4);
    nextButton_->run(pressed());
    leaveAfter(0.5f, goTo<View_6>);
}

// cancelPlans comes before after(), so that it drops the step's pending plans and not the
// departure itself.
void View_5::leaveAfter(float seconds, Callback goToStep) {
    TapSound();
    cancelPlans();
    stopSpeaking();
    after(seconds, std::move(goToStep));
}

}  // namespace wembleton
