#pragma once

#include "levels/shared/guided_step.h"
#include "levels/shared/praise.h"

namespace wembleton {

/// A step of the two fairground treats, the snow cone and the cotton candy. It has a next button,
/// which takes taps only while it is lit.
class FairStep : public GuidedStep {
protected:
    static constexpr int kNextButtonZ = 100;

    /// Adds the button, pulsing but unlit; by default in the top right corner.
    void addNextButton(Vec2 position = {IPAD_WIDTH - 75, nearTop(960)});
    void lightNextButton() { nextButton->setOpacity(255); }
    void hideNextButton() { nextButton->setOpacity(0); }
    bool isNextButtonLit() const { return nextButton->opacity() == 255; }
    bool isNextButtonTouched() const { return isNextButtonLit() && isTouched(nextButton); }
    /// Points at the next button, should the child wait once it has come into sight `appears` s from now.
    /// The overlay may ride on a strip of its own.
    void hintNextButton(float appears = 0);

    /// Silences and stops the step, presses the button, and then calls `UINevigate`.
    void leaveByNextButton();
    /// Where the next button leads once the step is done.
    virtual void UINevigate() = 0;

    /// Whether a finger stayed in place, rather than scrolled a shelf sideways.
    static bool isTap(Vec2 press, Vec2 release);

    /// Speaks a line of praise about every other time, with five seconds at least between two.
    void Appreciation_Vocal();

    Sprite* nextButton = nullptr;
};

}  // namespace wembleton
