/*
 * Draws a picture as three by three slices, so that its borders keep their width while the rest
 * stretches. `cut` finds the slice edges along one axis, in the picture and in the node, and
 * `draw` uses it for columns and for rows, then pairs the cells. `hasOwnSize_` records that a size
 * was given, after which `fitToPicture` does nothing.
 */
#include "engine/render/nine_slice.h"

#include <algorithm>
#include <array>

#include "engine/render/renderer.h"

namespace engine {
namespace {

/// The four edges of three slices along one axis.
struct Cuts {
    std::array<float, 4> inPicture;
    std::array<float, 4> inNode;
};

// With no insets, a picture 30 long in a node 100 long has borders of 10: the edges are 0, 10, 20,
// 30 in the picture and 0, 10, 90, 100 in the node.
Cuts cut(float pictureLength, float nodeLength, float startInset, float endInset) {
    const auto border = [&](float inset) { return inset > 0 ? inset : pictureLength / 3; };
    float start = border(startInset);
    float end = border(endInset);
    // Borders that meet would leave nothing to stretch.
    const float room = std::max(pictureLength - 1, pictureLength * 2 / 3);
    // Insets of 8 and 8 in a picture 10 long have a room of 9, so each shrinks to 4.5 and one
    // pixel is left to stretch. Below a length of 3 the two thirds are the larger room, which
    // leaves default borders whole.
    const float narrowing = std::min(1.0f, room / (start + end));
    start *= narrowing;
    end *= narrowing;

    // In a node too small for both borders, they share what there is.
    const float squeeze = std::min(1.0f, nodeLength / (start + end));
    // Borders of 10 and 10 in a node 12 long are squeezed by 0.6 to 6 each, with a middle of no
    // length.
    const float middleStart = start * squeeze;
    // The `max` keeps rounding from giving the middle a negative length.
    const float middleEnd = std::max(middleStart, nodeLength - end * squeeze);
    return {{0, start, pictureLength - end, pictureLength}, {0, middleStart, middleEnd, nodeLength}};
}

}  // namespace

NineSlice::NineSlice(std::string_view name, Size size) : Sprite(name), hasOwnSize_(true) {
    Node::setSize(size);
}

void NineSlice::setSize(Size size) {
    hasOwnSize_ = true;
    Node::setSize(size);
}

void NineSlice::fitToPicture() {
    if (!hasOwnSize_) Sprite::fitToPicture();
}

void NineSlice::draw(Renderer& renderer, const Affine& toTarget) {
    if (picture().isEmpty() || !renderer.isInSight({0, 0, width(), height()}, toTarget)) return;
    const Cuts columns = cut(picture().size().width, width(), insets_.left, insets_.right);
    const Cuts rows = cut(picture().size().height, height(), insets_.top, insets_.bottom);
    const Affine flipped = withFlips(toTarget);
    const Paint paint = currentPaint();

    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect where = cell(columns.inNode, rows.inNode, column, row);
            where.y = height() - where.top();  // Rows count from the top.
            // `part` counts from the top as `cut` does, so only the node's cell is turned over.
            const Picture slice = picture().part(cell(columns.inPicture, rows.inPicture, column, row));
            renderer.drawPicture(slice, where, flipped, paint);
        }
    }
}

}  // namespace engine
