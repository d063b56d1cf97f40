#include "levels/snowcone_cottoncandy/fair_step.h"

#include <cmath>

namespace wembleton {

void FairStep::addNextButton(Vec2 position) {
    nextButton = createSprite(this, "Common_next.png", position, kNextButtonZ);
    hideNextButton();
    ScaleInOutEffect(nextButton);
}

void FairStep::hintNextButton(float appears) {
    // The hand lies under the button, so its fingertip rests on the rim, down and to the left of the
    // middle, where the whole hand shows beside the button as it reaches up to it.
    const Vec2 rim = nextButton->position() - Vec2{0.28f * nextButton->width(), 0.2f * nextButton->height()};
    hintOverlay->ShowTapHintHand(hintOverlay->toLocal(toWorld(rim)), HintAnimation::kFromTheLeft,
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
    return std::abs(release.x - press.x) < kSlack;
}

void FairStep::Appreciation_Vocal() {
    constexpr const char* kCoolDown = "PraiseCoolDown";
    if (randomInt(0, 1) == 0 || hasTimer(kCoolDown)) return;
    scheduleOnce(kCoolDown, 5, [] {});
    say(kGuidedPraise.draw());
}

}  // namespace wembleton
