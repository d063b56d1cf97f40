#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// All that decides how a text looks. Lengths are in points.
struct TextStyle {
    /// A ".ttf" file on the search paths, or else the name of a system font; one with "bold" or
    /// "black" in its name is heavy. Letters that the font lacks come from other fonts.
    std::string font;
    float fontSize = 12;
    /// Lines wrap at its width. A side of 0 is unbounded.
    Size box;
    bool shrinksToFit = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// Added between lines; may be negative.
    float lineSpacing = 0;
    Color color = kWhite;
    Color outlineColor = kTransparent;
    float outlineWidth = 0;
    Color shadowColor = kTransparent;
    Vec2 shadowOffset;
    bool bold = false;
    bool underlined = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
