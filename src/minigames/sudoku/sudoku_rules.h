#pragma once

#include <bitset>
#include <vector>

#include "minigames/sudoku/sudoku_generator.h"

namespace wembleton::sudoku {

/// A puzzle as the player fills it in.
class Rules {
public:
    explicit Rules(const Puzzle& puzzle);

    int digit(int cell) const { return playGrid[cell]; }
    int answer(int cell) const { return answerGrid[cell]; }
    /// A given digit, or one that a hint has filled in.
    bool isLocked(int cell) const { return locked_[cell]; }
    /// Whether the board is the answer, in every cell.
    bool isValid() const { return playGrid == answerGrid; }

    int emptyCount() const;
    /// The cells that are empty or wrong.
    std::vector<int> unsolvedCells() const;
    /// The cells that hold a wrong digit.
    std::vector<int> wrongCells() const;

    /// Any digit, or `kEmpty`, into a cell that is not locked.
    void write(int cell, int digit) { playGrid[cell] = digit; }
    /// Fills in the answer and locks the cell.
    void reveal(int cell);

private:
    Grid answerGrid;
    Grid playGrid;
    std::bitset<kCellCount> locked_;
};

}  // namespace wembleton::sudoku
