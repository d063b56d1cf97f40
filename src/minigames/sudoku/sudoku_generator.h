#pragma once

#include <array>

namespace wembleton::sudoku {

inline constexpr int gridSize = 9;
inline constexpr int boxSize = 3;
inline constexpr int kCellCount = gridSize * gridSize;
/// The cells that a new puzzle leaves empty.
inline constexpr int removeCount = 40;
inline constexpr int kEmpty = 0;

/// The digits, row by row from the top left. A cell is known by its place in here.
using Grid = std::array<int, kCellCount>;

constexpr int rowOf(int cell) {
    return cell / gridSize;
}

constexpr int columnOf(int cell) {
    return cell % gridSize;
}

struct Puzzle {
    Grid givens{};
    /// The only way to complete the givens.
    Grid answer{};
};

/// A new puzzle. It draws from `rand()`, which the game never seeds, so the first of a run is always
/// the same.
Puzzle fillValues();

}  // namespace wembleton::sudoku
