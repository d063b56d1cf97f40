#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace wembleton::dots {

/// Boxes along each side of the board. They are numbered row by row from the bottom left, from 0.
inline constexpr int kBoardSide = 4;
inline constexpr int kBoxCount = kBoardSide * kBoardSide;
inline constexpr int kEdgesOfAKind = kBoardSide * (kBoardSide + 1);

/// The first side begins. Against the computer it is the child.
enum class Side { First, Second };
inline constexpr std::array kSides{Side::First, Side::Second};

constexpr int indexOf(Side side) {
    return static_cast<int>(side);
}

enum class Direction { Vertical, Horizontal };
inline constexpr std::array kDirections{Direction::Vertical, Direction::Horizontal};

/// The line from the dot at `row()` and `column()` to the next one up or to the right.
struct Edge {
    Direction direction = Direction::Vertical;
    /// Among the edges of its direction, row by row from the bottom left.
    int index = 0;

    bool isVertical() const { return direction == Direction::Vertical; }
    int row() const { return index / perRow(); }
    int column() const { return index % perRow(); }
    int perRow() const { return isVertical() ? kBoardSide + 1 : kBoardSide; }
    bool operator==(const Edge&) const = default;
};

struct Move {
    Edge edge;
    Side side = Side::First;
    /// The boxes that it closed: two at most.
    std::vector<int> boxesWon;
};

/// Answers a number from 0 to n - 1.
using RandomBelow = std::function<int(int n)>;

/// A game of dots and boxes. Boxes differ in value, and points decide who wins.
class Rules {
public:
    /// Draws the boxes' values.
    explicit Rules(const RandomBelow& randomBelow);

    int value(int box) const { return values_[box]; }
    bool isDrawn(Edge edge) const { return drawn_[static_cast<int>(edge.direction)][edge.index]; }
    /// Whether drawing that edge now would win a box.
    bool wouldCloseABox(Edge edge) const { return !isDrawn(edge) && !boxesClosedBy(edge).empty(); }

    Side sideToMove() const { return sideToMove_; }
    int score(Side side) const { return scores_[indexOf(side)]; }
    bool isOver() const { return boxesOwned_ == kBoxCount; }
    /// The side with more points; none for a tie.
    std::optional<Side> leader() const;

    /// Draws an undrawn edge for the side to move, which moves again if that wins a box.
    Move draw(Edge edge);

private:
    void Box_Score_Assign(const RandomBelow& randomBelow);
    /// Gives the box to the side to move.
    void Player_Score_Change(int box);
    std::vector<int> boxesClosedBy(Edge edge) const;

    std::array<int, kBoxCount> values_{};
    std::array<std::array<bool, kEdgesOfAKind>, kDirections.size()> drawn_{};
    std::array<int, kSides.size()> scores_{};
    int boxesOwned_ = 0;
    Side sideToMove_ = Side::First;
};

// The computer is meant to be beaten by a small child.

/// Takes the boxes that lack one edge, in a single sweep: one that opens behind the sweep is missed.
std::vector<Move> captureBoxes(Rules& rules);
/// Any undrawn edge, with no thought for what it gives away. The game must not be over.
Edge randomEdge(const Rules& rules, const RandomBelow& randomBelow);

/// The move that the hand shows a child who has stopped: an edge that wins a box, or else one that
/// leaves the other side none to win, or else any. None once the game is over.
std::optional<Edge> goodEdge(const Rules& rules);

}  // namespace wembleton::dots
