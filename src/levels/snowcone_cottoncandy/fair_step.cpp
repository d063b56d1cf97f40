/*
 * Gives both treats' steps a next button, a way to tell taps from scrolls, and praise spaced out
 * by a timer. The button's opacity doubles as its state.
 */
#include "levels/snowcone_cottoncandy/fair_step.h"

#include <cmath>

namespace wembleton {

void FairStep::addNextButton(Vec2 position) {
    nextButton = createSprite(this, "Common_next.png", position, kNextButtonZ);
    hideNextButton();
    ScaleInOutEffect(nextButton);
}

void FairStep::hintNextButton(float appears) {
    hintOverlay->ShowTapHintHand(hintOverlay->placeBeside(*nextButton), HintAnimation::kFromTheLeft,
                                 appears + HintAnimation::kIdleHintWait);
}

void FairStep::leaveByNextButton() {
    hintOverlay->HideHint();
    audio().stopAllEffects();
    stopActions();
    cancelTimers();
    pressButton(nextButton, [this] {
        audio().stopAllEffects();
        Touch_Method(2);
        UINevigate();
    });
}

bool FairStep::isTap(Vec2 press, Vec2 release) {
    constexpr float kSlack = 10;
    // Height is ignored: a release 9 to the side still counts as a tap, 10 does not.
    return std::abs(release.x - press.x) < kSlack;
}

void FairStep::Appreciation_Vocal() {
    constexpr const char* kCoolDown = "PraiseCoolDown";
    if (randomInt(0, 1) == 0 || hasTimer(kCoolDown)) return;
    // The timer does nothing when it fires; its presence alone holds back praise.
    scheduleOnce(kCoolDown, 5, [] {});
    say(kGuidedPraise.draw());
}

}  // namespace wembleton
