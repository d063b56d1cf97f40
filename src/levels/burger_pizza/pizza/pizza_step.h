#pragma once

#include "levels/burger_pizza/kitchen_step.h"

namespace wembleton {

/// A view of the pizza level. These are laid out 960 points wide, from x 64 to 1024, and shown at 0.8
/// of that; whatever has to fill the screen is scaled back up.
class PizzaStep : public KitchenStep {
protected:
    /// From a tool's place to where it waits, off the screen.
    static constexpr Vec2 kOffToTheRight{1000, 0};

    using KitchenStep::KitchenStep;

    void init() override;

private:
    void placeLevelComplete(Node* popup) final;
};

}  // namespace wembleton
