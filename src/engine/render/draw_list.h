#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/render/paint.h"
#include "engine/render/texture.h"

namespace engine {

inline constexpr int kNoMask = -1;

struct Clip {
    /// In target pixels.
    Rect box;
    /// An index into `DrawList::masks`.
    int mask = kNoMask;

    bool operator==(const Clip&) const = default;
};

/// One picture in one place.
struct DrawCommand {
    std::shared_ptr<Texture> texture;
    /// The texture's `version` when it was recorded.
    std::uint64_t textureVersion = 0;
    /// In pixels from the texture's top-left corner.
    Rect region;
    /// From those pixels to the target's, which count from its lower left.
    Affine toTarget;
    Paint paint;
    Clip clip;
    float globalZ = 0;

    bool isUpright() const { return toTarget.b == 0 && toTarget.c == 0; }
    /// Whether it is shown below half its size, where plain filtering would skip pixels and turn
    /// outlines ragged, and is large enough to be worth smoothing.
    bool isSmoothed() const;
    /// Whether it replaces what lies under it wherever its texture is opaque.
    bool paintsOver() const { return paint.blend == Blend::Normal && paint.color.a == 255; }
};

/// The stencil of a clip node. It narrows the mask that the node itself lies in.
struct Mask {
    int outer = kNoMask;
    float threshold = 0;
    std::vector<DrawCommand> commands;
};

/// All that one pass draws. Having the whole list before touching GL lets the renderer sort it,
/// decode its new files side by side, and drop what an opaque picture hides.
struct DrawList {
    std::vector<DrawCommand> commands;
    std::vector<Mask> masks;

    /// Copies of the colour matrices of a list that is kept after its frame, for comparing.
    std::deque<ColorMatrix> keptMatrices;

    /// Does those three things for a target that shows `viewport`.
    void prepare(const Rect& viewport);
    /// Roughly what drawing the list within `box`, from its command `firstCommand` on, costs
    /// software GL, in pixels.
    float costWithin(const Rect& box, std::size_t firstCommand = 0) const;
    /// Makes the list its own, so that it can be compared after its nodes are gone.
    void keep();
    void clear() {
        commands.clear();
        masks.clear();
        keptMatrices.clear();
    }
};

/// A part of the target to draw again, and the first command that shows in it: those before it
/// are painted over.
struct ChangedBox {
    Rect box;
    std::size_t firstCommand = 0;
};

/// In target pixels, within `target`, and to the whole pixel: boxes outside which `now` draws the
/// very pixels that `before` drew. None when the two look the same. The boxes may overlap.
std::vector<ChangedBox> changedBoxes(const DrawList& before, const DrawList& now, const Rect& target);

}  // namespace engine
