#pragma once

#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// Where an image has something to show. Software GL pays for every pixel it touches, so the
/// renderer draws no more than this. Boxes are in pixels from the top-left corner, and allow for
/// filtering, which reaches one pixel beyond what it draws.
struct Coverage {
    struct Patch {
        Rect box;
        bool isOpaque = false;
    };

    /// All that is not transparent; empty when there is nothing.
    Rect bounds;
    /// The same in finer pieces that do not overlap. Only large images have them.
    std::vector<Patch> patches;
    bool isOpaque = false;
    /// Set when every pixel is this colour.
    std::optional<Color> flatColor;
};

Coverage coverageOf(const AnyImage& image);

}  // namespace engine
