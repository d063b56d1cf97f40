#include "minigames/sudoku/sudoku_generator.h"

#include <bit>
#include <bitset>
#include <cstdint>
#include <cstdlib>

namespace wembleton::sudoku {
namespace {

/// A set of digits: bit d stands for digit d.
using Digits = unsigned;
constexpr Digits kAllDigits = 0b11'1111'1110;

constexpr Digits only(int digit) {
    return 1u << digit;
}

constexpr int boxOf(int cell) {
    return rowOf(cell) / boxSize * boxSize + columnOf(cell) / boxSize;
}

/// From 1 to `n`. The product does not fit an int, and a float would round it up to n + 1.
int randomGenerator(int n) {
    return static_cast<int>(1 + std::int64_t{n} * std::rand() / (std::int64_t{RAND_MAX} + 1));
}

/// A grid that keeps track of the digits in each row, column and box.
class WorkGrid {
public:
    const Grid& cells() const { return cells_; }
    bool isEmpty(int cell) const { return cells_[cell] == kEmpty; }

    Digits safeDigits(int cell) const {
        return kAllDigits & ~(rows_[rowOf(cell)] | columns_[columnOf(cell)] | boxes_[boxOf(cell)]);
    }
    bool CheckIfSafe(int cell, int digit) const { return (safeDigits(cell) & only(digit)) != 0; }

    /// The cell must be empty and the digit safe.
    void write(int cell, int digit) {
        cells_[cell] = digit;
        toggle(cell, digit);
    }
    void erase(int cell) {
        toggle(cell, cells_[cell]);
        cells_[cell] = kEmpty;
    }

private:
    void toggle(int cell, int digit) {
        rows_[rowOf(cell)] ^= only(digit);
        columns_[columnOf(cell)] ^= only(digit);
        boxes_[boxOf(cell)] ^= only(digit);
    }

    Grid cells_{};
    std::array<Digits, gridSize> rows_{};
    std::array<Digits, gridSize> columns_{};
    std::array<Digits, gridSize> boxes_{};
};

/// Shuffles the digits into the box whose top left cell is at that row and column.
void fillBox(WorkGrid& grid, int row, int column) {
    for (int place = 0; place < gridSize; ++place) {
        const int cell = (row + place / boxSize) * gridSize + column + place % boxSize;
        int digit = randomGenerator(gridSize);
        while (!grid.CheckIfSafe(cell, digit)) digit = randomGenerator(gridSize);
        grid.write(cell, digit);
    }
}

/// The boxes on the diagonal share no row or column, so any order of digits will do in each.
void fillDiagonal(WorkGrid& grid) {
    for (int corner = 0; corner < gridSize; corner += boxSize) fillBox(grid, corner, corner);
}

/// Completes the grid from that cell on, with the lowest digits that work.
bool fillRemaining(WorkGrid& grid, int cell = 0) {
    while (cell < kCellCount && !grid.isEmpty(cell)) ++cell;
    if (cell == kCellCount) return true;
    for (Digits untried = grid.safeDigits(cell); untried != 0; untried &= untried - 1) {
        grid.write(cell, std::countr_zero(untried));
        if (fillRemaining(grid, cell + 1)) return true;
        grid.erase(cell);
    }
    return false;
}

/// Whether the grid can be completed with something other than `digit` in that empty cell.
bool hasOtherSolution(const WorkGrid& grid, int cell, int digit) {
    for (Digits untried = grid.safeDigits(cell) & ~only(digit); untried != 0; untried &= untried - 1) {
        WorkGrid trial = grid;
        trial.write(cell, std::countr_zero(untried));
        if (fillRemaining(trial)) return true;
    }
    return false;
}

/// Empties cells at random, but none that would allow a second solution: the board is judged against
/// one answer. False if too few can go.
bool removeKDigits(WorkGrid& grid) {
    // A digit that cannot go now cannot go later either, with still fewer around it.
    std::bitset<kCellCount> tried;
    int removed = 0;
    while (removed < removeCount && !tried.all()) {
        const int cell = randomGenerator(kCellCount) - 1;
        if (tried[cell]) continue;
        tried[cell] = true;

        const int digit = grid.cells()[cell];
        grid.erase(cell);
        if (hasOtherSolution(grid, cell, digit)) {
            grid.write(cell, digit);
        } else {
            ++removed;
        }
    }
    return removed == removeCount;
}

}  // namespace

Puzzle fillValues() {
    while (true) {
        WorkGrid workGrid;
        fillDiagonal(workGrid);
        fillRemaining(workGrid);
        const Grid answer = workGrid.cells();
        if (removeKDigits(workGrid)) return {workGrid.cells(), answer};
    }
}

}  // namespace wembleton::sudoku
