#pragma once

// Whether a point is on a node, and other geometry between nodes. A null node is never hit.

#include "framework/prelude.h"

namespace wembleton {

/// `point` is in the coordinates of `space`. A hidden target is hit too.
bool isTapped(const Node* space, const Node* target, Vec2 point);
/// `world` is a touch's position. A hidden node is not hit; `enlarge` adds 50 points on every side.
bool isTapped(const Node* node, Vec2 world, bool enlarge = false);
/// For drop targets. `point` is in the coordinates of `space`. Unless that is the node's parent, the
/// box is the node's unscaled size, centred on its position.
bool isObjectIntersect(Vec2 point, const Node* node, const Node* space);

/// The rotation that makes a node at `from`, drawn pointing down, point at `target`.
float rotateNodeToPoint(Vec2 target, Vec2 from);
/// The node's position as its grandparent sees it; parked for a null node.
Vec2 getCenterPoint(const Node* node);
/// The centre of the node's box.
Vec2 getMidPoint(const Node* node);

}  // namespace wembleton
