#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/text/text_style.h"

namespace engine {

struct TextImage {
    /// Empty when there is nothing to see.
    Image image;
    /// Where it lies, in points from the lower-left corner of the text's box.
    Rect place;
};

/// The style's box, with the text's own extent for an unbounded side.
Size measureText(const std::string& text, const TextStyle& style);
TextImage rasterizeText(const std::string& text, const TextStyle& style, float pixelsPerPoint);

}  // namespace engine
