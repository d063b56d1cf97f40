#pragma once

#include <array>

#include "engine/core/color.h"

namespace engine {

/// How new pixels meet those already there. Each works on alpha as it does on colour.
enum class Blend {
    Normal,
    Additive,
    Copy,      ///< Replaces what is there, with transparent pixels too.
    Multiply,  ///< Keeps what is there only where the picture is white and opaque: a mask.
    Erase,     ///< Clears what is there wherever the picture is opaque.
};

/// Row by row; it multiplies (red, green, blue) as a column.
using ColorMatrix = std::array<float, 9>;

struct Paint {
    /// Multiplies the picture. Its alpha is the opacity; it is not premultiplied.
    Color color = kWhite;
    Blend blend = Blend::Normal;
    /// Must last until the frame is drawn.
    const ColorMatrix* matrix = nullptr;
};

}  // namespace engine
