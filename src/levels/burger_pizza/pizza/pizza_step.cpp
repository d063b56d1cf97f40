/*
 * Shrinks and shifts a pizza view into place, then counters that for the background, the control
 * panel and the level-complete popup, which have to fill the screen.
 */
#include "levels/burger_pizza/pizza/pizza_step.h"

#include "screens/control_panel.h"
#include "screens/praise_popup.h"

namespace wembleton {
namespace {

constexpr float kViewScale = 0.8f;
constexpr Vec2 kViewShift{-128, 100};
constexpr Vec2 kMiddleOfScreen{544, 387};

/// Undoes the view's scale and shift for a layer in it.
void layOnCanvas(Node* layer) {
    layer->setScale(1 / kViewScale);
    // Works out at {160, -125}: times 0.8 and plus {-128, 100}, that comes back to zero.
    layer->setPosition(-kViewShift / kViewScale);
}

}  // namespace

void PizzaStep::init() {
    KitchenStep::init();
    setName(kPizzaViewName);
    setScale(kViewScale);
    setPosition(position() + kViewShift);

    background_->setScale(1 / kViewScale);
    background_->setPosition(kMiddleOfScreen);
    layOnCanvas(controlPanel_);
}

void PizzaStep::placeLevelComplete(Node* popup) {
    layOnCanvas(popup);
}

}  // namespace wembleton
