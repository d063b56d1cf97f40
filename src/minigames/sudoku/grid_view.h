#pragma once

#include "framework/toolkit.h"
#include "minigames/sudoku/sudoku_rules.h"

namespace wembleton::sudoku {

/// The 81 cells. Its own picture is not shown, but that picture's size places them.
class GridView : public Sprite {
public:
    explicit GridView(const Rules& rules);

    /// In the grid's own space.
    static Vec2 centerOf(int cell);
    /// Given digits are never found. `point` is in the parent's space.
    std::optional<int> openCellAt(Vec2 point) const;

    // Given digits are tiles that never change; these are for the other cells.

    bool isPulsing(int cell) const { return labels_[cell]->isBusy(); }
    void showEntry(int cell, int digit);
    void showHint(int cell, int digit);
    void markWrong(int cell);

private:
    void setDigit(int cell, int digit);

    // Null where the digit is given.
    std::array<Sprite*, kCellCount> wells_{};
    std::array<Label*, kCellCount> labels_{};
};

}  // namespace wembleton::sudoku
