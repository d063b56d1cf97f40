/*
 * Shows six moulds and records the number of the one tapped last in `which_candy`, from which the
 * pouring scene builds its picture names. A touch is tested against the moulds first: a locked one
 * just requests its video, while a free one is lit up and counted. The step ends through the next
 * button, or by itself when a pair of taps falls on one mould. Both ways out go through
 * `leaveAfter`.
 */
#include "levels/slushy_icecandy/ice_candy/mould_choice.h"

#include <array>

#include "host/demo_class.h"
#include "levels/slushy_icecandy/ice_candy/pouring.h"
#include "screens/video_lock.h"

namespace wembleton {
namespace {

constexpr std::array<Vec2, 6> kMouldPlaces{
    {{152, 757}, {408, 756}, {634, 752}, {152, 336}, {406, 338}, {632, 338}}};
constexpr int kMouldCount = kMouldPlaces.size();
constexpr Vec2 kShadowOffset{0, -120};

// True for moulds 3 and 6, the right-hand one of each row.
bool costsVideo(int mould) {
    return mould % 3 == 0;
}

}  // namespace

void View_1::init() {
    setUp("view_1_bg.png");
    stayBusyFor(1.5f);
    audio().stopAllEffects();
    after(1, [this] {
        demoClass::VeyraPromotion_ShowMoreButton();
        say("choose your favourite mold.mp3");
    });

    addMoulds();
    hintTapAt(kMouldPlaces.front(), 0.2f);
    nextButton_ = addNextButton();
    nextButton_->setScale(0);

    Touch_Method(2);
    TouchEnableWithDuration(4);
}

void View_1::addMoulds() {
    locks_ =
        add<VideoLockedFamily>(1, kMouldCount, [](int mould) { return keys::WatchAdMould(mould).name(); });
    for (int number = 1; number <= kMouldCount; ++number) {
        const Vec2 place = kMouldPlaces[number - 1];
        createSprite(this, "Mould_shadow.png", place + kShadowOffset);
        Sprite* mould = createSprite(this, numbered("Mould_off_%d.png", number), place, 1);
        if (costsVideo(number)) locks_->lock(number, mould, mould->size().center());
        moulds_.push_back(mould);
    }
}

void View_1::onTouchesBegan(Vec2 /*point*/) {
    if (isWaiting()) return;
    if (const int mould = touchedMould()) {
        if (locks_->isLocked(mould)) return locks_->requestVideo(mould);
        choose(mould);
    }
    // `isWaiting` is asked a second time because `choose` may have ended the step and made the
    // scene busy since the first check.
    if (isTouched(nextButton_) && !isWaiting()) pressNext();
}

int View_1::touchedMould() const {
    for (int number = 1; number <= kMouldCount; ++number) {
        if (isTouched(moulds_[number - 1])) return number;
    }
    return 0;
}

void View_1::choose(int mould) {
    hint_->HideHint();
    // The button's pulse doubles as the flag: once it runs, the button is out and its entrance
    // must not be repeated.
    const bool isFirstChoice = !nextButton_->hasActionTagged(kPulseTag);
    if (isFirstChoice) {
        nextButton_->run(delay(1), scaleTo(0.2f, 1));
        ScaleInOutEffect(nextButton_);
    }
    hintNext(nextButton_, isFirstChoice ? 1.2f : 0);
    select_mould(mould);
    TapSound();
    askForPraise();
}

void View_1::select_mould(int mould) {
    for (int number = 1; number <= kMouldCount; ++number) {
        moulds_[number - 1]->setPicture(
            numbered(number == mould ? "Mould_on_%d.png" : "Mould_off_%d.png", number));
    }
    which_candy = mould;
    logDebug("Candy Number == %d", mould);

    // Taps on 2 and 2 end the step. Taps on 2, 5 and 5 do not: the first 5 closes the pair that 2
    // opened, and the second 5 opens a new one.
    if (firstOfPair_ == 0) {
        firstOfPair_ = mould;
    } else if (std::exchange(firstOfPair_, 0) == mould) {
        sound_Maker();
        stayBusyFor(30);
        DisableTouch();
        leaveAfter(1);
    }
}

void View_1::pressNext() {
    stayBusyFor(3);
    nextButton_->run(pressed());
    TapSound();
    leaveAfter(0.3f);
}

void View_1::leaveAfter(float seconds) {
    demoClass::VeyraPromotion_HideMoreButton();
    stopSpeaking();
    after(seconds, goTo<View_2>);
}

}  // namespace wembleton
