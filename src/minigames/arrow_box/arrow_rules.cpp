#include "minigames/arrow_box/arrow_rules.h"

#include <algorithm>
#include <utility>

namespace wembleton::arrow {
namespace {

/// None at the board's edge.
std::optional<int> neighbour(int cell, Direction direction) {
    const int row = cell / kSide + (direction == Direction::Down) - (direction == Direction::Up);
    const int column = cell % kSide + (direction == Direction::Right) - (direction == Direction::Left);
    if (row < 0 || row >= kSide || column < 0 || column >= kSide) return {};
    return row * kSide + column;
}

}  // namespace

bool Puzzle::isSolved() const {
    return std::ranges::equal(boxes_, level_->stars, {}, &Arrow::cell);
}

void Puzzle::tap(int box) {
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
    if (const std::optional<int> pushed = boxOn(*target)) {
        const std::optional<int> beyond = neighbour(*target, heading_);
        if (!beyond) return;
        boxes_[*pushed].cell = *beyond;
    }
    boxes_[box].cell = *target;
}

}  // namespace wembleton::arrow
