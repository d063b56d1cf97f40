/*
 * Moves the boxes of an arrow puzzle and searches for a shortest way to solve it. A tap sets the
 * heading and moves a box; after that, signs turn boxes and the portal carries one, pass after
 * pass, until a pass carries none. The search plays the same whole move on copies of the puzzle,
 * breadth first, so its answer obeys the rules of `playMove`. The puzzle passed to the search
 * stays unchanged.
 */
#include "minigames/arrow_box/arrow_rules.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

namespace wembleton::arrow {
namespace {

/// None at the board's edge.
std::optional<int> neighbour(int cell, Direction direction) {
    // Row and column are worked out apart so that a step over the right edge is caught: cell 4
    // plus one would otherwise wrap to cell 5 in the next row. From cell 7, at row 1 and column 2,
    // Down gives row 2, column 2, which is cell 12.
    const int row = cell / kSide + (direction == Direction::Down) - (direction == Direction::Up);
    const int column = cell % kSide + (direction == Direction::Right) - (direction == Direction::Left);
    if (row < 0 || row >= kSide || column < 0 || column >= kSide) return {};
    return row * kSide + column;
}

}  // namespace

bool Puzzle::isSolved() const {
    // Compares by position in the lists: box 0 must stand on star 0, so two boxes on each other's
    // stars do not solve the level.
    return std::ranges::equal(boxes_, level_->stars, {}, &Arrow::cell);
}

void Puzzle::tap(int box) {
    // Kept for the whole move. `carryThroughPortal` moves a box on along this heading even if a
    // sign has turned the box's own arrow since.
    heading_ = boxes_[box].direction;
    advance(box);
}

bool Puzzle::turnOnSign(int box) {
    const auto sign = std::ranges::find(level_->signs, boxes_[box].cell, &Arrow::cell);
    if (sign == level_->signs.end()) return false;
    boxes_[box].direction = sign->direction;
    return true;
}

std::optional<Puzzle::Carried> Puzzle::carryThroughPortal() {
    if (!level_->portal) return {};
    const auto [entrance, exit] = *level_->portal;
    for (const auto& [in, out] : {std::pair{entrance, exit}, std::pair{exit, entrance}}) {
        if (const std::optional<int> box = boxOn(in)) {
            // The box is put at the far end first, so it stays there if `advance` finds its way
            // blocked.
            boxes_[*box].cell = out;
            advance(*box);
            return Carried{*box, out};
        }
    }
    return {};
}

std::optional<int> Puzzle::boxOn(int cell) const {
    const auto found = std::ranges::find(boxes_, cell, &Arrow::cell);
    if (found == boxes_.end()) return {};
    return static_cast<int>(found - boxes_.begin());
}

void Puzzle::advance(int box) {
    const std::optional<int> target = neighbour(boxes_[box].cell, heading_);
    if (!target) return;
    // Both returns come before any cell changes, so a blocked push leaves both boxes in place. The
    // cell beyond is not checked for a third box, which relies on levels having two at most. A
    // pushed box keeps its own direction.
    if (const std::optional<int> pushed = boxOn(*target)) {
        const std::optional<int> beyond = neighbour(*target, heading_);
        if (!beyond) return;
        boxes_[*pushed].cell = *beyond;
    }
    boxes_[box].cell = *target;
}

void playMove(Puzzle& puzzle, int box) {
    puzzle.tap(box);
    // No level sends a box from portal to portal for long, but a search must end all the same.
    constexpr int kMostPassages = 10;
    for (int passage = 0; passage < kMostPassages; ++passage) {
        // Signs are read again on each pass, because a box leaving a portal may land on one or
        // push the other box onto one.
        for (int each = 0; each < std::ssize(puzzle.boxes()); ++each) puzzle.turnOnSign(each);
        if (!puzzle.carryThroughPortal()) return;
    }
}

std::optional<int> firstTapToSolve(const Puzzle& puzzle) {
    if (puzzle.isSolved()) return std::nullopt;
    // Each puzzle waiting its turn keeps the tap that began its way.
    std::deque<std::pair<Puzzle, int>> waiting;
    const auto stateOf = [](const Puzzle& each) {
        std::vector<int> state;
        // Directions run from 0 to 3, so each pair of cell and direction gets its own number: cell
        // 7 facing Left gives 7 * 4 + 2 = 30. The heading is left out because the next tap sets it
        // anew.
        for (const Arrow& box : each.boxes()) state.push_back(box.cell * 4 + static_cast<int>(box.direction));
        return state;
    };
    std::set<std::vector<int>> seen{stateOf(puzzle)};
    const auto tryEach = [&](const Puzzle& from, std::optional<int> firstTap) -> std::optional<int> {
        for (int box = 0; box < std::ssize(from.boxes()); ++box) {
            Puzzle next = from;
            playMove(next, box);
            // Only the starting puzzle comes without a first tap; there the box itself is the
            // answer, and later puzzles inherit it.
            const int first = firstTap.value_or(box);
            if (next.isSolved()) return first;
            // A state met before was reached in no more taps, so it is dropped. This also ends the
            // search on a level that cannot be solved.
            if (seen.insert(stateOf(next)).second) waiting.emplace_back(std::move(next), first);
        }
        return std::nullopt;
    };
    if (const std::optional<int> tap = tryEach(puzzle, std::nullopt)) return tap;
    while (!waiting.empty()) {
        // Taken out by value, because `pop_front` destroys the element while `tryEach` still needs
        // it.
        const auto [from, first] = std::move(waiting.front());
        waiting.pop_front();
        if (const std::optional<int> tap = tryEach(from, first)) return tap;
    }
    return std::nullopt;
}

}  // namespace wembleton::arrow
