#include "levels/burger_pizza/kitchen_step.h"

namespace wembleton {
namespace {

constexpr float kIntroDelay = 1;
constexpr float kConfettiSeconds = 2.4f;

}  // namespace

void KitchenStep::init() {
    LevelStep::init();
    setSwallowsTouches(true);

    background_ = createBackground(this, backgroundPicture_);
    if (hintOrder_ == Hints::OverControlPanel) addControlPanel(kOverlayZ);
    hints_ = addChild(make<MasterHintAnimation>(), kOverlayZ);
    if (hintOrder_ == Hints::UnderControlPanel) addControlPanel(kOverlayZ);

    scheduleIntro(kIntroDelay);
    Create_PlayArea();
}

void KitchenStep::beginDrag(Drag drag) {
    const auto showingPanel = [this](Callback ending) {
        return [this, ending = std::move(ending)] {
            showControlPanel();
            ending();
        };
    };
    drag.done = showingPanel(std::move(drag.done));
    drag.abandoned = showingPanel(std::move(drag.abandoned));
    hideControlPanel();
    dragger_.begin(std::move(drag));
}

Sprite* KitchenStep::addCarried(std::string_view picture, Vec2 anchor) {
    Sprite* item = createSprite(this, picture, kParked, kCarriedZ);
    item->setAnchor(anchor);
    return item;
}

void KitchenStep::remindToRub(std::vector<Vec2> path, float wait) {
    path.push_back(path.front());
    hints_->after(wait, [this, path = std::move(path)] { hints_->ShowHandHint(path); });
}

void KitchenStep::finishLevel() {
    AddParticle(this, "PhaseCompleteParticle.plist", kCanvasCenter, {.z = kOverlayZ});
    after(kConfettiSeconds, [this] {
        EnableTouch();
        placeLevelComplete(showLevelComplete());
    });
}

void KitchenStep::onTouchesBegan(Vec2 /*point*/) {
    if (!dragger_.isDragging()) onPress();
}

void KitchenStep::onTouchesMoved(Vec2 point) {
    dragger_.move(point);
}

void KitchenStep::onTouchesEnded(Vec2 /*point*/) {
    dragger_.release();
}

}  // namespace wembleton
