/*
 * Keeps the state of a game of dots and boxes and picks edges for the computer and for the hint.
 * `draw` is the one way to change a game after it is built: it finds the boxes an edge closes,
 * scores them and decides whose turn follows. The edge pickers work from lists of undrawn edges.
 * `captureBoxes` plays its moves on the rules it is given, while `randomEdge` and `goodEdge` only
 * name an edge.
 */
#include "minigames/dots_and_boxes/dots_rules.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace wembleton::dots {
namespace {

constexpr std::array kBoxValues{25, 50, 75, 100};

std::array<Edge, 4> edgesAround(int box) {
    // A row has five vertical edges to four boxes, so the index gains one for each row below. Box
    // 6, in row 1, has horizontal edges 6 and 10 and vertical edges 7 and 8.
    const int left = box + box / kBoardSide;
    return {{{Direction::Horizontal, box},
             {Direction::Horizontal, box + kBoardSide},
             {Direction::Vertical, left},
             {Direction::Vertical, left + 1}}};
}

std::vector<Edge> undrawnEdges(const Rules& rules, Direction direction) {
    std::vector<Edge> edges;
    for (int index = 0; index < kEdgesOfAKind; ++index) {
        if (!rules.isDrawn({direction, index})) edges.push_back({direction, index});
    }
    return edges;
}

}  // namespace

Rules::Rules(const RandomBelow& randomBelow) {
    Box_Score_Assign(randomBelow);
}

void Rules::Box_Score_Assign(const RandomBelow& randomBelow) {
    for (int& value : values_) value = kBoxValues[randomBelow(kBoxValues.size())];
}

std::optional<Side> Rules::leader() const {
    if (score(Side::First) == score(Side::Second)) return std::nullopt;
    return score(Side::First) > score(Side::Second) ? Side::First : Side::Second;
}

Move Rules::draw(Edge edge) {
    // The edge must be undrawn. Drawing one again would count its closed boxes twice and could
    // push `boxesOwned_` past the exact total that `isOver` waits for.
    Move move{edge, sideToMove_, boxesClosedBy(edge)};
    drawn_[static_cast<int>(edge.direction)][edge.index] = true;
    for (const int box : move.boxesWon) Player_Score_Change(box);
    // Passing the turn comes last, because `Player_Score_Change` credits whichever side is to
    // move.
    if (move.boxesWon.empty()) sideToMove_ = move.side == Side::First ? Side::Second : Side::First;
    return move;
}

void Rules::Player_Score_Change(int box) {
    scores_[indexOf(sideToMove_)] += values_[box];
    ++boxesOwned_;
}

std::vector<int> Rules::boxesClosedBy(Edge edge) const {
    std::vector<int> boxes;
    for (int box = 0; box < kBoxCount; ++box) {
        const auto around = edgesAround(box);
        const bool isBeside = std::ranges::find(around, edge) != around.end();
        // The edge in question counts as drawn, so this works both for `draw`, which asks before
        // it marks the edge, and for `wouldCloseABox`, which only supposes it.
        const auto isThere = [&](Edge other) { return other == edge || isDrawn(other); };
        if (isBeside && std::ranges::all_of(around, isThere)) boxes.push_back(box);
    }
    return boxes;
}

std::vector<Move> captureBoxes(Rules& rules) {
    std::vector<Move> moves;
    for (const Direction direction : kDirections) {
        // The list is fixed when a direction's sweep begins, but each edge is tested against the
        // current board. The horizontal list is made after the vertical captures. Since each draw
        // here wins a box, the turn stays with the same side.
        for (const Edge edge : undrawnEdges(rules, direction)) {
            if (rules.wouldCloseABox(edge)) moves.push_back(rules.draw(edge));
        }
    }
    return moves;
}

Edge randomEdge(const Rules& rules, const RandomBelow& randomBelow) {
    const std::vector<Edge> vertical = undrawnEdges(rules, Direction::Vertical);
    const std::vector<Edge> horizontal = undrawnEdges(rules, Direction::Horizontal);
    const bool prefersVertical = randomBelow(2) == 0;
    // A coin toss picks the direction, and the other one is used if the chosen one has no edges
    // left.
    const bool isVertical = horizontal.empty() || (prefersVertical && !vertical.empty());
    const std::vector<Edge>& choices = isVertical ? vertical : horizontal;
    return choices[randomBelow(static_cast<int>(choices.size()))];
}

std::optional<Edge> goodEdge(const Rules& rules) {
    std::vector<Edge> undrawn = undrawnEdges(rules, Direction::Vertical);
    std::ranges::copy(undrawnEdges(rules, Direction::Horizontal), std::back_inserter(undrawn));
    const auto givesABoxAway = [&rules, &undrawn](Edge edge) {
        // Tried on a copy, so the real game is untouched. `undrawn` still holds the edge just
        // tried, but `wouldCloseABox` turns down drawn edges.
        Rules after = rules;
        after.draw(edge);
        return std::ranges::any_of(undrawn, [&after](Edge each) { return after.wouldCloseABox(each); });
    };
    auto edge = std::ranges::find_if(undrawn, [&rules](Edge each) { return rules.wouldCloseABox(each); });
    if (edge == undrawn.end()) edge = std::ranges::find_if(undrawn, std::not_fn(givesABoxAway));
    if (edge == undrawn.end()) edge = undrawn.begin();
    // The fallback to the first edge still equals the end when the list is empty, which means that
    // the board is full.
    if (edge == undrawn.end()) return std::nullopt;
    return *edge;
}

}  // namespace wembleton::dots
