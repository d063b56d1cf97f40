/*
 * Works out which parts of an image are worth drawing and sums them up in a Coverage. coverageOf
 * passes the image to the survey overload for its kind: a filled image is answered from its colour
 * alone, while others go through an opaque palette test, a search for bounds, a test for one flat
 * colour and a test of the fill. Large pictures that are not wholly opaque are also cut into
 * tiles, which findPatches joins into runs and addRun stacks into taller boxes.
 */
#include "engine/render/coverage.h"

#include <algorithm>

namespace engine {
namespace {

// Tiles are laid from the corner of the bounds, not of the image, and the last may be narrower:
// bounds from 10 to 80 give 10 to 42, 42 to 74 and 74 to 80.
constexpr int kTileSide = 32;
/// Below this many pixels, patches cost more in vertices and broken batches than they save.
constexpr float kLeastPatchedArea = 192 * 192;

enum class Fill { Clear, Mixed, Opaque };

/// Right and bottom lie just outside.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;

    // Cut at the image's edges, so that a scan of the grown box never asks for a pixel outside.
    PixelBox grownWithin(const auto& image) const {
        return {std::max(left - 1, 0), std::max(top - 1, 0), std::min(right + 1, image.width),
                std::min(bottom + 1, image.height)};
    }
    Rect rect() const {
        const Vec2 corner{left, top};
        const Size size{right - left, bottom - top};
        return {corner.x, corner.y, size.width, size.height};
    }
};

std::optional<PixelBox> findBounds(const auto& image) {
    // Starts inside out, so that the first row with something in it sets all four sides; bottom
    // stays 0 if no row has.
    PixelBox box{image.width, image.height, 0, 0};
    for (int row = 0; row < image.height; ++row) {
        int first = 0;
        while (first < image.width && image.at(first, row).a == 0) ++first;
        if (first == image.width) continue;
        // Stops at the widest end so far, as a shorter row cannot widen the box: with box.right at
        // 20, a row that ends at 12 is searched down to 20.
        int end = image.width;
        while (end > box.right && image.at(end - 1, row).a == 0) --end;
        box = {std::min(box.left, first), std::min(box.top, row), end, row + 1};
    }
    if (box.bottom == 0) return std::nullopt;
    return box.grownWithin(image);
}

Fill fillOf(const auto& image, const PixelBox& box) {
    // The OR of all alphas is 0 only if each is 0, and the AND is 255 only if each is 255. An
    // evenly half transparent box is therefore Mixed.
    std::uint8_t any = 0;
    std::uint8_t all = 255;
    for (int row = box.top; row < box.bottom; ++row) {
        for (int x = box.left; x < box.right; ++x) {
            const std::uint8_t alpha = image.at(x, row).a;
            any |= alpha;
            all &= alpha;
        }
        if (any != 0 && all != 255) return Fill::Mixed;
    }
    return any == 0 ? Fill::Clear : Fill::Opaque;
}

/// Lengthens the patch right above `run` when that is as wide and of the same kind.
void addRun(std::vector<Coverage::Patch>& patches, const Rect& run, Fill fill) {
    if (fill == Fill::Clear) return;
    const bool isOpaque = fill == Fill::Opaque;
    for (Coverage::Patch& patch : patches) {
        Rect& box = patch.box;
        if (patch.isOpaque == isOpaque && box.x == run.x && box.width == run.width &&
            box.y + box.height == run.y) {
            box.height += run.height;
            return;
        }
    }
    patches.push_back({run, isOpaque});
}

std::vector<Coverage::Patch> findPatches(const auto& image, const PixelBox& bounds) {
    std::vector<Coverage::Patch> patches;
    for (int top = bounds.top; top < bounds.bottom; top += kTileSide) {
        const int bottom = std::min(top + kTileSide, bounds.bottom);
        // Empty and Clear, so addRun drops it if the first tile is of another kind.
        PixelBox run{bounds.left, top, bounds.left, bottom};
        Fill runFill = Fill::Clear;
        for (int left = bounds.left; left < bounds.right; left += kTileSide) {
            const PixelBox tile{left, top, std::min(left + kTileSide, bounds.right), bottom};
            // Judged with its border, so that filtering at the edge of an opaque patch meets no
            // translucent neighbour. The run takes the tile's own box, which keeps patches from
            // overlapping.
            const Fill fill = fillOf(image, tile.grownWithin(image));
            if (fill != runFill) {
                addRun(patches, run.rect(), runFill);
                run.left = left;
                runFill = fill;
            }
            run.right = tile.right;
        }
        addRun(patches, run.rect(), runFill);
    }
    return patches;
}

bool isFlat(const auto& image) {
    for (int row = 0; row < image.height; ++row) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, row) != image.at(0, 0)) return false;
        }
    }
    return true;
}

Coverage survey(const FlatImage& image) {
    Coverage coverage;
    coverage.flatColor = image.color.a == 0 ? kTransparent : image.color;
    if (image.color.a == 0) return coverage;
    coverage.bounds = {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    coverage.isOpaque = image.color.a == 255;
    return coverage;
}

/// Whether every pixel is opaque whatever the indices say, as in a background with no transparent
/// colour, which then needs no scan for its bounds or its fill.
bool isOpaqueThroughout(const Image& /*image*/) {
    return false;
}

// An entry that is not opaque fails this even if no pixel uses it; survey then scans the pixels.
bool isOpaqueThroughout(const IndexedImage& image) {
    return std::ranges::all_of(image.palette, [](const Color& color) { return color.a == 255; });
}

Coverage survey(const auto& image) {
    Coverage coverage;
    if (isOpaqueThroughout(image)) {
        coverage.bounds = {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
        coverage.isOpaque = true;
        if (isFlat(image)) coverage.flatColor = image.at(0, 0);
        return coverage;
    }
    const std::optional<PixelBox> bounds = findBounds(image);
    // Clear pixels may still differ in red, green or blue, so this is settled before isFlat
    // compares whole colours.
    if (!bounds) {
        coverage.flatColor = kTransparent;
        return coverage;
    }
    coverage.bounds = bounds->rect();

    if (isFlat(image)) {
        coverage.flatColor = image.at(0, 0);
        coverage.isOpaque = coverage.flatColor->a == 255;
        return coverage;
    }
    // Takes in the whole image, not just the bounds, so a clear margin makes it not opaque.
    coverage.isOpaque = fillOf(image, {0, 0, image.width, image.height}) == Fill::Opaque;
    // Bounds of 200 by 180 pixels stay in one piece, while 200 by 190 exceeds the 36864 needed.
    if (!coverage.isOpaque && coverage.bounds.width * coverage.bounds.height >= kLeastPatchedArea) {
        coverage.patches = findPatches(image, *bounds);
    }
    return coverage;
}

}  // namespace

Coverage coverageOf(const AnyImage& image) {
    return std::visit([](const auto& pixels) { return survey(pixels); }, image);
}

}  // namespace engine
