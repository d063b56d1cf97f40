#pragma once

// Fill the square: one unbroken path has to cover every open cell of a board.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace wembleton::fill {

inline constexpr int kRows = 7;
inline constexpr int kColumns = 8;

/// Row 0 is the top one.
struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

struct Board {
    /// 0 is an open cell; anything else is blocked.
    std::array<std::array<int, kColumns>, kRows> values{};
    /// It counts as covered, whatever its value.
    Cell start;

    int at(Cell cell) const { return values[cell.row][cell.column]; }
    bool isOpen(Cell cell) const { return at(cell) == 0; }
    std::vector<Cell> openCells() const;
};

/// Reads a level file's text. None if it is damaged, or if the board leaves nothing to cover.
std::optional<Board> parseBoard(const std::string& json);

/// The path on a board. Cells given to it must lie on the board.
class Path {
public:
    enum class Step { None, Extended, Shortened };

    explicit Path(const Board& board) : board_(board), cells_{board.start} {}

    const Board& board() const { return board_; }
    /// From the start cell to the path's end.
    const std::vector<Cell>& cells() const { return cells_; }
    bool covers(Cell cell) const;
    bool isComplete() const;

    /// Makes `cell` the end, if it is on the path; answers whether it is.
    bool cutBackTo(Cell cell);
    /// A free neighbour of the end extends the path, and the cell before the end shortens it.
    Step dragOnto(Cell cell);

private:
    Board board_;
    std::vector<Cell> cells_;
};

/// The cell that takes the path one step on towards covering the board, when a short search finds a
/// way to cover it from the path's end.
std::optional<Cell> nextStepToCover(const Path& path);

}  // namespace wembleton::fill
