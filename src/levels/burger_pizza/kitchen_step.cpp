/*
 * Sets up what the kitchen steps share: the frame with its hints, items to carry, rubbing
 * reminders and the level's ending. init() creates hints_ before it calls Create_PlayArea(),
 * because steps already use it there.
 */
#include "levels/burger_pizza/kitchen_step.h"

namespace wembleton {
namespace {

constexpr float kIntroDelay = 1;
constexpr float kConfettiSeconds = 2.4f;

}  // namespace

void KitchenStep::init() {
    hints_ = layOutFrame<MasterHintAnimation>({.background = backgroundPicture_,
                                               .hintZ = kOverlayZ,
                                               .panelZ = kOverlayZ,
                                               .panelUnderHints = hintOrder_ == Hints::OverControlPanel,
                                               .introAfter = kIntroDelay});
    setSwallowsTouches(true);
    Create_PlayArea();
}

Sprite* KitchenStep::addCarried(std::string_view picture, Vec2 anchor) {
    Sprite* item = createSprite(this, picture, kParked, kCarriedZ);
    item->setAnchor(anchor);
    return item;
}

void KitchenStep::remindToRub(std::vector<Vec2> path, float wait) {
    // Closes the loop, so the hand ends where it began. The path needs at least one point.
    path.push_back(path.front());
    hints_->after(wait, [this, path = std::move(path)] { hints_->ShowHandHint(path); });
}

void KitchenStep::finishLevel() {
    AddParticle(this, "PhaseCompleteParticle.plist", kCanvasCenter, {.z = kOverlayZ});
    after(kConfettiSeconds, [this] {
        // Input is given back before the level's closing display goes up.
        EnableTouch();
        placeLevelComplete(showLevelComplete());
    });
}

void KitchenStep::onTouchesBegan(Vec2 /*point*/) {
    // A further touch during a drag is dropped, so onPress() can start a drag without checking for
    // one.
    if (!isDragging()) onPress();
}

}  // namespace wembleton
