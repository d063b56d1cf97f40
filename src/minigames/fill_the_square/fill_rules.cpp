#include "minigames/fill_the_square/fill_rules.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/storage/json.h"

namespace wembleton::fill {
namespace {

/// A cell of this value also bars the way to its right and below it, which tells only for a start cell.
constexpr int kWall = 1;

/// Fills `numbers` from the head of a JSON array; further elements are ignored.
bool readInts(const rapidjson::Value& array, std::span<int> numbers) {
    if (!array.IsArray() || array.Size() < numbers.size()) return false;
    for (rapidjson::SizeType i = 0; i < numbers.size(); ++i) {
        if (!array[i].IsInt()) return false;
        numbers[i] = array[i].GetInt();
    }
    return true;
}

}  // namespace

std::vector<Cell> Board::openCells() const {
    std::vector<Cell> cells;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (isOpen({row, column})) cells.push_back({row, column});
        }
    }
    return cells;
}

std::optional<Board> parseBoard(const std::string& json) {
    const auto parsed = engine::parseJson(json);
    if (!parsed || !parsed->IsObject()) return {};
    const rapidjson::Value& file = *parsed;
    if (!file.HasMember("rows") || !file.HasMember("s")) return {};

    Board board;
    const rapidjson::Value& rows = file["rows"];
    if (!rows.IsArray() || rows.Size() < kRows) return {};
    for (int row = 0; row < kRows; ++row) {
        if (!readInts(rows[row], board.values[row])) return {};
    }

    std::array<int, 2> start{};
    if (!readInts(file["s"], start)) return {};
    const auto [row, column] = start;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return {};
    board.start = {row, column};

    if (Path(board).isComplete()) return {};
    return board;
}

bool Path::covers(Cell cell) const {
    return std::ranges::find(cells_, cell) != cells_.end();
}

bool Path::isComplete() const {
    return std::ranges::all_of(board_.openCells(), [this](Cell cell) { return covers(cell); });
}

bool Path::cutBackTo(Cell cell) {
    if (!covers(cell)) return false;
    while (cells_.back() != cell) cells_.pop_back();
    return true;
}

Path::Step Path::dragOnto(Cell cell) {
    const Cell end = cells_.back();
    if (std::abs(cell.row - end.row) + std::abs(cell.column - end.column) != 1) return Step::None;
    const Cell upperOrLeft{std::min(cell.row, end.row), std::min(cell.column, end.column)};
    if (board_.at(upperOrLeft) == kWall) return Step::None;

    if (cells_.size() >= 2 && cell == cells_[cells_.size() - 2]) {
        cells_.pop_back();
        return Step::Shortened;
    }
    if (!board_.isOpen(cell) || covers(cell)) return Step::None;
    cells_.push_back(cell);
    return Step::Extended;
}

namespace {

/// Boards with many open cells can take long to search through; the hint does without beyond this.
constexpr int kSearchBudget = 20000;

/// A set of cells, one bit for each: bit `row * kColumns + column`.
using Cells = std::uint64_t;
static_assert(kRows * kColumns <= 64);

constexpr Cells kAllCells = (Cells{1} << (kRows * kColumns)) - 1;
constexpr Cells kFirstColumn = [] {
    Cells cells = 0;
    for (int row = 0; row < kRows; ++row) cells |= Cells{1} << (row * kColumns);
    return cells;
}();
constexpr Cells kLastColumn = kFirstColumn << (kColumns - 1);

constexpr int indexOf(Cell cell) {
    return cell.row * kColumns + cell.column;
}
constexpr Cells bitOf(Cell cell) {
    return Cells{1} << indexOf(cell);
}
constexpr Cell cellAt(int index) {
    return {index / kColumns, index % kColumns};
}

/// The cells next to any of `cells`, up, down, left or right, on the board.
constexpr Cells neighboursOf(Cells cells) {
    return (cells >> kColumns) | ((cells << kColumns) & kAllCells) | ((cells >> 1) & ~kLastColumn) |
           ((cells << 1) & ~kFirstColumn & kAllCells);
}

/// A depth-first search for a path that covers every free cell, on sets of cells, as it visits
/// tens of thousands of paths.
struct CoverSearch {
    Cells free;
    /// Cells that bar the way to their right and below them.
    Cells walls;
    int budget = kSearchBudget;
    /// The first step that the search took from the path's end, once it has found a cover.
    Cell firstStep;

    /// Whether the free cells all hang together with the path's end.
    bool canReachAllFree(Cell end) const {
        Cells reached = neighboursOf(bitOf(end)) & free;
        for (Cells grown = reached; (grown = reached | (neighboursOf(reached) & free)) != reached;) {
            reached = grown;
        }
        return reached == free;
    }

    bool mayStep(Cell from, Cell to) const {
        const Cell upperOrLeft{std::min(from.row, to.row), std::min(from.column, to.column)};
        return (walls & bitOf(upperOrLeft)) == 0;
    }

    /// Tries the cells with the fewest ways on first, which finds a cover soonest. The steps are
    /// weighed up, down, left and right, and the first of those with as few ways on is tried first.
    bool covers(Cell end, bool isFirst) {
        if (free == 0) return true;
        if (--budget < 0 || !canReachAllFree(end)) return false;
        std::array<Cell, 4> steps{};
        std::array<int, 4> ways{};
        int count = 0;
        for (const Cell step : {Cell{end.row - 1, end.column}, Cell{end.row + 1, end.column},
                                Cell{end.row, end.column - 1}, Cell{end.row, end.column + 1}}) {
            const bool isOnBoard =
                step.row >= 0 && step.row < kRows && step.column >= 0 && step.column < kColumns;
            if (!isOnBoard || (free & bitOf(step)) == 0) continue;
            const int stepWays = std::popcount(neighboursOf(bitOf(step)) & free);
            int at = count++;
            for (; at > 0 && ways[at - 1] > stepWays; --at) {
                steps[at] = steps[at - 1];
                ways[at] = ways[at - 1];
            }
            steps[at] = step;
            ways[at] = stepWays;
        }
        for (int i = 0; i < count; ++i) {
            const Cell step = steps[i];
            if (!mayStep(end, step)) continue;
            free &= ~bitOf(step);
            const bool found = covers(step, false);
            free |= bitOf(step);
            if (found) {
                if (isFirst) firstStep = step;
                return true;
            }
        }
        return false;
    }
};

}  // namespace

std::optional<Cell> nextStepToCover(const Path& path) {
    const Board& board = path.board();
    CoverSearch search{};
    for (int index = 0; index < kRows * kColumns; ++index) {
        const Cell cell = cellAt(index);
        if (board.isOpen(cell)) search.free |= bitOf(cell);
        if (board.at(cell) == kWall) search.walls |= bitOf(cell);
    }
    for (const Cell cell : path.cells()) search.free &= ~bitOf(cell);
    if (search.free == 0 || !search.covers(path.cells().back(), true)) return std::nullopt;
    return search.firstStep;
}

}  // namespace wembleton::fill
