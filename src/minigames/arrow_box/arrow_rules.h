#pragma once

// The arrow box: a tapped box moves one cell along its arrow, and each box has to reach its star.

#include <compare>
#include <optional>
#include <vector>

namespace wembleton::arrow {

/// The board is square. Its cells are numbered from 0, row by row from the top left.
inline constexpr int kSide = 5;
inline constexpr int kCellCount = kSide * kSide;
inline constexpr int TOTAL_LEVEL = 40;

/// In clockwise order, each a quarter turn from the one before.
enum class Direction { Right, Down, Left, Up };

/// A box, or a sign on the floor.
struct Arrow {
    int cell;
    Direction direction;

    auto operator<=>(const Arrow&) const = default;
};

/// A box that lands on either end comes out at the other.
struct Portal {
    int entrance;
    int exit;
};

struct Level {
    /// One or two, and a star's cell for each.
    std::vector<Arrow> boxes;
    std::vector<int> stars;
    std::optional<Portal> portal;
    std::vector<Arrow> signs;
};

/// `index` runs from 0 to `TOTAL_LEVEL` - 1.
const Level& levelAt(int index);

/// A level in play. A move is `tap`, then `turnOnSign` for each box and `carryThroughPortal`, these
/// two over and over until no box is carried.
class Puzzle {
public:
    struct Carried {
        int box;
        /// The end at which it came out, before it moved on.
        int from;
    };

    explicit Puzzle(const Level& level) : level_(&level), boxes_(level.boxes) {}

    const Level& level() const { return *level_; }
    const std::vector<Arrow>& boxes() const { return boxes_; }
    bool isSolved() const;

    /// Moves the box along its arrow and pushes the other ahead of it, unless the edge stops either.
    void tap(int box);
    /// If the box stands on a sign, it takes that sign's direction; answers whether it does.
    bool turnOnSign(int box);
    /// Takes a box on a portal to the other end and one cell on, the way that the last tap went.
    std::optional<Carried> carryThroughPortal();

private:
    std::optional<int> boxOn(int cell) const;
    void advance(int box);

    const Level* level_;
    std::vector<Arrow> boxes_;
    Direction heading_ = Direction::Right;
};

/// Plays out a whole move: the tap and all that follows it.
void playMove(Puzzle& puzzle, int box);
/// The box to tap first on a shortest way to the stars; none once the puzzle is solved or stuck.
std::optional<int> firstTapToSolve(const Puzzle& puzzle);

}  // namespace wembleton::arrow
