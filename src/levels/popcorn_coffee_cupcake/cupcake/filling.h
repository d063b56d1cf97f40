#pragma once

#include "levels/popcorn_coffee_cupcake/cupcake/stage.h"

namespace wembleton::cupcake {

/// The piping bag fills each mold with batter, and the tray leaves for the oven.
class Filling : public Stage {
public:
    using Stage::Stage;

    /// The bag, beside the screen.
    void create();

private:
    void enter() override;
    void tap() override;
    void pointAtBag();
    /// Answers whether the nozzle or the finger has found an empty cup.
    bool aimBag();
    void setBagOverCup();
    void returnBag();
    void squeezeBag();
    bool areCupsFilled() const;

    Sprite* bag_ = nullptr;
    Sprite* plunger_ = nullptr;
    Sprite* plungerCap_ = nullptr;
    /// The cup that a tap on the bag will fill; null while the bag is free.
    Cup* cupUnderBag_ = nullptr;
};

}  // namespace wembleton::cupcake
