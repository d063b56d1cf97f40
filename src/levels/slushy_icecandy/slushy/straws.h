#pragma once

// How each straw sits in each glass. Glasses and straws count from 1.

#include "framework/prelude.h"

namespace wembleton {

inline constexpr int kStrawCount = 19;

/// In the level's space.
Vec2 strawPlace(int glass, int straw);
float strawScale(int glass);
/// Where a straw wears its sticker, from the middle of its picture's top edge.
Vec2 strawStickerOffset(int straw);

}  // namespace wembleton
