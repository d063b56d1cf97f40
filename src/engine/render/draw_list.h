#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/paint.h"
#include "engine/render/texture.h"

namespace engine {

inline constexpr int kNoMask = -1;
/// In target pixels. A smaller opaque picture is blended all the same, to stay in its batch.
inline constexpr float kLeastUnblendedArea = 128 * 128;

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
    /// Whether GL needs the texture's pixels: a flat picture is drawn as its colour unless a colour
    /// matrix is to be applied to it.
    bool needsPixels() const { return !texture->coverage().flatColor || paint.matrix; }
    /// Whether its opaque parts are copied rather than blended, which costs less per pixel.
    bool copiesWhereOpaque() const {
        const Rect box = toTarget.apply(region);
        return paintsOver() && box.width * box.height >= kLeastUnblendedArea;
    }

    /// The quads that GL draws for it, in order: `each(piece, blend)` for each piece of the picture.
    /// With `within`, those that have no pixel there are left out.
    template <typename Each>
    void forEachQuad(const std::optional<Rect>& within, Each each) const;
};

template <typename Each>
void DrawCommand::forEachQuad(const std::optional<Rect>& within, Each each) const {
    const auto add = [&](const Rect& piece, Blend blend) {
        // A patch of another part of a sheet of many pictures.
        if (!piece.overlaps(region)) return;
        if (within && !toTarget.apply(piece.intersection(region)).grown(1).intersects(*within)) return;
        each(piece, blend);
    };
    // Under these two blends, transparent pixels count too.
    if (paint.blend == Blend::Copy || paint.blend == Blend::Multiply) return add(region, paint.blend);
    const Coverage& coverage = texture->coverage();
    const Blend opaqueBlend = copiesWhereOpaque() ? Blend::Copy : paint.blend;
    // Turned patches would not meet exactly, and smoothing reaches further than they allow for.
    const bool isSmoothedPicture = isSmoothed() && !paint.matrix && !coverage.flatColor;
    if (coverage.patches.empty() || !isUpright() || isSmoothedPicture)
        return add(coverage.bounds, coverage.isOpaque ? opaqueBlend : paint.blend);
    for (const Coverage::Patch& patch : coverage.patches) {
        if (patch.isOpaque) add(patch.box, opaqueBlend);
    }
    for (const Coverage::Patch& patch : coverage.patches) {
        if (!patch.isOpaque) add(patch.box, paint.blend);
    }
}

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
    /// Makes the list its own, so that it can be compared after its nodes are gone.
    void keep();
    void clear() {
        commands.clear();
        masks.clear();
        keptMatrices.clear();
    }
};

}  // namespace engine
