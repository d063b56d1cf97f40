#pragma once

#include "framework/toolkit.h"
#include "minigames/sudoku/sudoku_generator.h"

namespace wembleton::sudoku {

/// The row of digit keys, with a marker behind the chosen one. It lies on the canvas.
class NumberPad : public Node {
public:
    /// Digit 1 is chosen at first.
    explicit NumberPad(float y);

    /// `kEmpty` while none is chosen.
    int chosenDigit() const { return chosenDigit_; }
    /// In the pad's own space.
    Vec2 keyCenter(int digit) const { return keys_[digit - 1]->position(); }
    /// Chooses the digit whose key is at `point`, if there is one at rest.
    bool press(Vec2 point);
    void chooseNone();

private:
    void choose(int digit);

    Sprite* marker_;
    std::array<Sprite*, gridSize> keys_{};
    int chosenDigit_ = kEmpty;
};

}  // namespace wembleton::sudoku
