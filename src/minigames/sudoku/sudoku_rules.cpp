/*
 * Keeps the player's board beside the answer and judges it cell by cell, which is enough because a
 * puzzle has one solution.
 */
#include "minigames/sudoku/sudoku_rules.h"

#include <algorithm>

namespace wembleton::sudoku {

Rules::Rules(const Puzzle& puzzle) : answerGrid(puzzle.answer), playGrid(puzzle.givens) {
    for (int cell = 0; cell < kCellCount; ++cell) locked_[cell] = playGrid[cell] != kEmpty;
}

int Rules::emptyCount() const {
    return static_cast<int>(std::ranges::count(playGrid, kEmpty));
}

// The cells come in ascending order, so the first is the topmost, then leftmost.
std::vector<int> Rules::unsolvedCells() const {
    std::vector<int> cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (playGrid[cell] != answerGrid[cell]) cells.push_back(cell);
    }
    return cells;
}

std::vector<int> Rules::wrongCells() const {
    std::vector<int> cells = unsolvedCells();
    // A digit counts as wrong when it differs from the answer, even if it clashes with nothing in
    // its row, column or box.
    std::erase_if(cells, [this](int cell) { return playGrid[cell] == kEmpty; });
    return cells;
}

void Rules::reveal(int cell) {
    playGrid[cell] = answerGrid[cell];
    locked_[cell] = true;
}

}  // namespace wembleton::sudoku
