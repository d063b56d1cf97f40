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

}  // namespace wembleton::fill
