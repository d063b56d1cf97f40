#pragma once

#include "levels/popcorn_coffee_cupcake/cupcake/stage.h"

namespace wembleton::cupcake {

/// The second stage: the tray comes in, and a paper mold of the child's colour goes into each place.
class Molds : public Stage {
public:
    using Stage::Stage;

    /// The tray with its two cups, and the panel of colours.
    void create();

private:
    Cup createCup(Vec2 place);
    void enter() override;
    void tap() override;
    void pickUpMold(int mold);
    /// Answers whether the mold went into an empty place.
    bool carryMold(int mold);
    void returnMold(int mold);
    /// From the next mold on the panel to the first place that has none.
    void pointAtMold();

    Sprite* panel_ = nullptr;
    std::array<Sprite*, kChoiceCount> choices_{};
};

}  // namespace wembleton::cupcake
