#pragma once

#include "framework/toolkit.h"
#include "minigames/dots_and_boxes/dots_rules.h"

namespace wembleton::dots {

/// The cloth with its dots, stitched edges and boxes, laid out on the canvas.
class BoardView : public Node {
public:
    explicit BoardView(const Rules& rules);

    static Vec2 centerOf(Edge edge);
    std::optional<Edge> undrawnEdgeAt(Vec2 point) const;
    void showMove(const Move& move);

private:
    Sprite* stitchOf(Edge edge) const { return stitches_[edge.isVertical()][edge.index]; }
    void sew(Edge edge, Side side);
    void markBox(int box, Side owner);

    /// Hidden until its edge is drawn; its box is what a finger has to hit.
    std::array<std::array<Sprite*, kEdgesOfAKind>, kDirections.size()> stitches_{};
};

}  // namespace wembleton::dots
