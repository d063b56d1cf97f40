/*
 * Lays out the dots, edges and box values on the cloth and animates each move. One stitch per edge
 * is made at the start and kept hidden, so a stitch's visibility tells whether its edge has been
 * drawn. A tap is matched against the hidden stitches, and `showMove` then reveals one and marks
 * the boxes won. The view reads the rules only while it is built; after that, each move has to be
 * passed to it.
 */
#include "minigames/dots_and_boxes/board_view.h"

namespace wembleton::dots {
namespace {

constexpr Vec2 kClothCenter{384, 460};
constexpr Vec2 kPitch{139.6f, 139};
// Of each kind of piece, the one at the bottom left.
constexpr Vec2 kFirstDot{107, 182};
constexpr Vec2 kFirstHorizontal{180, 182};
constexpr Vec2 kFirstVertical{107, 255};
constexpr Vec2 kFirstValue{180, 255};
constexpr Vec2 kFirstMarker{177, 252};

constexpr int kStitchZ = 1;
constexpr int kDotZ = 2;
constexpr int kMarkerZ = 2;
constexpr Color kValueColor{150, 147, 223};

// Rows count upwards and columns to the right. The last dot, at row 4 and column 4, lies at 107 +
// 4 * 139.6 = 665.4 and 182 + 4 * 139 = 738.
Vec2 onGrid(Vec2 first, int row, int column) {
    return first + Vec2{kPitch.x * column, kPitch.y * row};
}

// Box 6 is at row 1, column 2, so its value lies at 180 + 279.2 = 459.2 and 255 + 139 = 394.
Vec2 inBox(Vec2 first, int box) {
    return onGrid(first, box / kBoardSide, box % kBoardSide);
}

std::string stitchPicture(Edge edge, Side side) {
    return numbered(edge.isVertical() ? "CTD_Stitches_Vertical_%d.png" : "CTD_Stitches_Horizontal_%d.png",
                    indexOf(side) + 1);
}

}  // namespace

BoardView::BoardView(const Rules& rules) {
    Sprite* cloth = createSprite(this, "CTD_Cloth.png", kClothCenter);
    createSprite(cloth, "CTD_ClothGlow.png", cloth->size().center(), -1);

    for (int row = 0; row <= kBoardSide; ++row) {
        for (int column = 0; column <= kBoardSide; ++column) {
            createSprite(this, "CTD_Dot_Btn.png", onGrid(kFirstDot, row, column), kDotZ);
        }
    }
    for (const Direction direction : kDirections) {
        for (int index = 0; index < kEdgesOfAKind; ++index) {
            const Edge edge{direction, index};
            // The first side's picture only stands in until `sew` sets that of the side that drew
            // the edge.
            Sprite* stitch = createSprite(this, stitchPicture(edge, Side::First), centerOf(edge), kStitchZ);
            stitch->hide();
            stitches_[edge.isVertical()][index] = stitch;
        }
    }
    for (int box = 0; box < kBoxCount; ++box) {
        createVerbatimLabel(this, std::to_string(rules.value(box)), 75, {100, 75}, inBox(kFirstValue, box),
                            kValueColor);
    }
}

Vec2 BoardView::centerOf(Edge edge) {
    return onGrid(edge.isVertical() ? kFirstVertical : kFirstHorizontal, edge.row(), edge.column());
}

std::optional<Edge> BoardView::undrawnEdgeAt(Vec2 point) const {
    for (int index = 0; index < kEdgesOfAKind; ++index) {
        for (const Direction direction : kDirections) {
            const Sprite* stitch = stitchOf({direction, index});
            // Where the boxes of two hidden stitches overlap, the lower index wins, and a vertical
            // edge goes before a horizontal one of the same index.
            if (!stitch->isVisible() && stitch->box().contains(point)) return Edge{direction, index};
        }
    }
    return std::nullopt;
}

void BoardView::showMove(const Move& move) {
    sew(move.edge, move.side);
    for (const int box : move.boxesWon) markBox(box, move.side);
}

void BoardView::sew(Edge edge, Side side) {
    // Only the length is animated, which is the y scale of a vertical stitch and the x scale of a
    // horizontal one.
    const auto stretchTo = [edge](float seconds, float length) {
        return edge.isVertical() ? scaleTo(seconds, 1, length) : scaleTo(seconds, length, 1);
    };
    Sprite* stitch = stitchOf(edge);
    stitch->setPicture(stitchPicture(edge, side));
    // Flattened to no length before it is shown, so that it does not flash up at full size.
    stitch->setScale(edge.isVertical() ? 1 : 0, edge.isVertical() ? 0 : 1);
    stitch->show();
    stitch->run(stretchTo(0.1f, 1.3f), stretchTo(0.1f, 1), stretchTo(0.1f, 1.1f), stretchTo(0.1f, 1));
}

void BoardView::markBox(int box, Side owner) {
    Sprite* marker = createSprite(this, numbered("CTD_Player_Btn%d.png", indexOf(owner) + 1),
                                  inBox(kFirstMarker, box), kMarkerZ);
    marker->setScale(0);
    // The delay lets the stitch nearly finish its 0.4 seconds of growing before the marker
    // appears; until then its zero scale keeps it unseen.
    marker->run(delay(0.3f), scaleTo(0.07f, 1.3f), scaleTo(0.07f, 1), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1));
}

}  // namespace wembleton::dots
