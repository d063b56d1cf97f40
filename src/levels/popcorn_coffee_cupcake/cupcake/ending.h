#pragma once

#include "levels/popcorn_coffee_cupcake/cupcake/stage.h"

namespace wembleton::cupcake {

/// The end: a photo of each cupcake, then the child eats them or packs one into the gift box.
class Ending : public Stage {
public:
    using Stage::Stage;

    /// The two buttons and the dimmer behind them, all shrunk to nothing.
    void create();

private:
    void enter() override;
    void tap() override;
    void TakePhoto();
    void eat();
    void giveAway();

    Sprite* eatButton_ = nullptr;
    Sprite* giftButton_ = nullptr;
    Sprite* dimmer_ = nullptr;
};

}  // namespace wembleton::cupcake
