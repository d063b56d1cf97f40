#pragma once

// Which parts of the kept frame to draw again when the draw list changes. A pixel shows what the
// commands that cover it draw, in order. The commands that draw alike in the old list and the new
// are paired in their order, so outside the parts that the others may touch, a pixel stays as it
// was. Those parts are marked on a grid of cells; a cell that a command paints opaque, wholly, or
// pieces of a picture opaque all over that meet there, is drawn from that command on, and what
// changed before it there is left out. Runs of changed cells are
// joined into boxes, the pair whose hull wastes least first: freely while the waste is small or
// the boxes are many, then while one pass over the hull costs software GL less than a pass over
// each, then while they send many more draw calls than the whole target would; and a box that a
// later command paints over in large part is cut around that part. When the boxes would not save a
// good part of a whole pass, the whole target is drawn.

#include <cstddef>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// A part of the target to draw again, and the first command that shows in it: those before it
/// are painted over.
struct ChangedBox {
    Rect box;
    std::size_t firstCommand = 0;
};

/// In target pixels, within `target`, and to the whole pixel: boxes outside which `now` draws the
/// very pixels that `before` drew, and which cost less to draw than the whole target, or else the
/// whole target. None when the two look the same. The boxes may overlap.
std::vector<ChangedBox> changedBoxes(const DrawList& before, const DrawList& now, const Rect& target);

}  // namespace engine
