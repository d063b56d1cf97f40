#pragma once

// The cone, its ice and the bowl, which appear in several steps. Cones and shapes count from 1.

#include <array>

#include "framework/prelude.h"
#include "framework/saved_files.h"

namespace wembleton {

inline constexpr int kConeCount = 12;
inline constexpr int kShapeCount = 5;

/// The syrup step leaves the coloured ice in the writable folder under this name.
inline constexpr const char* kIcePhoto = saved::kShapedTreat;
inline constexpr const char* kSnowConeRoom = "Bowl_view_Bg.png";

/// An empty cone. Ice that is added to it at z 0 lies behind its front lip.
Sprite* addCone(Node* parent, int cone, Vec2 position);

/// Where, on that cone, the pictures of that shape go.
Vec2 shapePlace(int cone, int shape);
std::string shapedIcePicture(int shape);
/// White wherever that shape has ice.
std::string shapeMaskPicture(int shape);

/// The spoonfuls of loose ice in a cone, from the bottom up.
using IceHeap = std::array<Sprite*, 4>;
/// They start transparent.
IceHeap addIceHeap(Sprite* coneSprite, int cone);

struct IceBowl {
    Sprite* bowl = nullptr;
    Sprite* ice = nullptr;
};

/// A full bowl that waits beyond the right edge, for `enterTool` to bring it to `position`.
IceBowl addIceBowl(Node* parent, Vec2 position);

}  // namespace wembleton
