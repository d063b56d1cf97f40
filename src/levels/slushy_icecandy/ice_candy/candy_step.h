#pragma once

#include "framework/hints/hint_animation.h"
#include "levels/shared/framed_step.h"
#include "levels/slushy_icecandy/ice_candy/candy_globals.h"

namespace wembleton {

/// A random praise line; two draws in ten are silent.
void sound_Maker();

/// What the seven ice-candy steps share: a backdrop that doubles as the busy marker, a hint overlay,
/// the control panel, corner buttons and instruction banners.
class CandyStep : public FramedStep {
protected:
    static constexpr int kHintZ = 100;

    /// In place of `LevelStep::init`.
    void setUp(std::string_view backdrop, int hintZ = kHintZ);

    void onTouchesEnded(Vec2 point) override;

    /// Ignores the finger, its lifting included. The timer that ends this repeats for as long as the
    /// step lives, so touch is back within one period, and often sooner.
    void TouchEnableWithDuration(float period) { touchLock().lockUntilTick(period); }
    /// Each step decides which taps it ignores meanwhile.
    void stayBusyFor(float seconds) { background_->run(delay(seconds)); }
    bool isWaiting() const { return background_->isBusy(); }
    /// Drops every pending voice line, hint and timer.
    void cancelPlans();

    /// What the child has poured and stamped, still in its mould.
    Sprite* addCandyInMould(Vec2 position, float scale);
    Sprite* addNextButton(int z = 0);
    Sprite* addPreviousButton(int z = 0);
    /// A corner button's answer to a tap, in `seconds` each way.
    static Action pressed(float seconds = 0.2f);
    /// Presses the previous button for good, if it is touched and has not been pressed yet.
    bool takesPrevious(Sprite* button);
    /// Pops a hidden button into sight with a sound.
    static Action zoomInAfter(float seconds);

    /// The picture has the English words on it; other languages get a label in its place.
    Sprite* addBanner(std::string_view picture, std::string_view english, Size labelBox, Vec2 position);
    void hintTapAt(Vec2 position, float wait) { hint_->ShowTapHintHand(position, 0, wait); }
    /// Points at the next button, should the child wait once it has come into sight `appears` s from now.
    void hintNext(const Sprite* button, float appears = 0) {
        hint_->ShowTapHintHand(button->position(), HintAnimation::kFromTheLeft,
                               appears + HintAnimation::kIdleHintWait);
    }
    /// A hand that rests its fingertip there for a while, again and again: press and keep pressing.
    void hintHoldAt(Vec2 position, float wait) {
        hint_->OneWayHintAnimation(wait, position, position, HintAnimation::kForever, 2);
    }
    void askForPraise();
    /// Every tenth call earns a praise line.
    void countSuccess();

    HintAnimation* hint_ = nullptr;

private:
    int successes_ = 0;
};

}  // namespace wembleton
