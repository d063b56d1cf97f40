#pragma once

#include "framework/prelude.h"
#include "minigames/memory/memory_rules.h"

namespace wembleton {

/// Spreads a grid of cards evenly over the table. Cards shrink to fit, but never grow.
class CardLayout {
public:
    CardLayout(MemoryRules::Grid grid, Size cardPicture);

    float scale() const { return scale_; }
    Vec2 centerOf(int slot) const;

private:
    MemoryRules::Grid grid_;
    float scale_;
    Size card_;
};

}  // namespace wembleton
