#include "minigames/fill_the_square/fill_rules.h"

#include <algorithm>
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

constexpr std::array<Cell, 4> kNeighbourSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
/// Boards with many open cells can take long to search through; the hint does without beyond this.
constexpr int kSearchBudget = 20000;

struct CoverSearch {
    Path path;
    std::size_t fullLength;
    int budget = kSearchBudget;

    std::vector<Cell> freeNeighbours(Cell cell) const {
        std::vector<Cell> found;
        for (const Cell step : kNeighbourSteps) {
            const Cell next{cell.row + step.row, cell.column + step.column};
            const bool isOnBoard =
                next.row >= 0 && next.row < kRows && next.column >= 0 && next.column < kColumns;
            if (isOnBoard && path.board().isOpen(next) && !path.covers(next)) found.push_back(next);
        }
        return found;
    }

    /// Whether the free cells all hang together with the path's end.
    bool canReachAllFree() const {
        std::vector<Cell> front{path.cells().back()};
        std::vector<Cell> reached;
        while (!front.empty()) {
            const Cell cell = front.back();
            front.pop_back();
            for (const Cell next : freeNeighbours(cell)) {
                if (std::ranges::find(reached, next) != reached.end()) continue;
                reached.push_back(next);
                front.push_back(next);
            }
        }
        return path.cells().size() + reached.size() == fullLength;
    }

    /// Tries the cells with the fewest ways on first, which finds a cover soonest.
    bool covers() {
        if (path.cells().size() == fullLength) return true;
        if (--budget < 0 || !canReachAllFree()) return false;
        const Cell end = path.cells().back();
        std::vector<Cell> steps = freeNeighbours(end);
        std::ranges::stable_sort(steps, {}, [this](Cell cell) { return freeNeighbours(cell).size(); });
        for (const Cell step : steps) {
            if (path.dragOnto(step) != Path::Step::Extended) continue;
            if (covers()) return true;
            path.cutBackTo(end);
        }
        return false;
    }
};

}  // namespace

std::optional<Cell> nextStepToCover(const Path& path) {
    const Board& board = path.board();
    const std::size_t fullLength = board.openCells().size() + (board.isOpen(board.start) ? 0 : 1);
    const std::size_t length = path.cells().size();
    if (length >= fullLength) return std::nullopt;
    CoverSearch search{path, fullLength};
    if (!search.covers()) return std::nullopt;
    return search.path.cells()[length];
}

}  // namespace wembleton::fill
