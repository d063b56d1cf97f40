/*
 * Tests points against node boxes and works out angles and centres. A node's box lies in its
 * parent's coordinates, so a point is first brought to world space and from there into that parent
 * before the two are compared.
 */
#include "framework/toolkit/hit_tests.h"

#include <cmath>

#include "framework/toolkit/motions.h"

namespace wembleton {
namespace {

constexpr float kEnlargement = 50;

Vec2 inParentOf(const Node* node, Vec2 world) {
    return node->parent() ? node->parent()->toLocal(world) : world;
}

}  // namespace

bool isTapped(const Node* space, const Node* target, Vec2 point) {
    if (!space || !target) return false;
    return target->box().contains(inParentOf(target, space->toWorld(point)));
}

bool isTapped(const Node* node, Vec2 world, bool enlarge) {
    if (!node || !node->isVisible()) return false;
    return node->box().grown(enlarge ? kEnlargement : 0).contains(inParentOf(node, world));
}

bool isObjectIntersect(Vec2 point, const Node* node, const Node* space) {
    if (!node || !space) return false;
    if (node->parent() == space) return node->box().contains(point);
    // Only the position is carried into `space`. The size is taken as it is, so scaling of the
    // node or its parents does not change this box.
    const Vec2 world = node->parent() ? node->parent()->toWorld(node->position()) : node->position();
    return Rect::around(space->toLocal(world), node->size()).contains(point);
}

float rotateNodeToPoint(Vec2 target, Vec2 from) {
    // A target straight below gives atan2 = -90, so 90 - 90 = 0, no turn. One straight to the
    // right gives 0 - 90 = -90.
    return -toDegrees(std::atan2(target.y - from.y, target.x - from.x)) - 90;
}

Vec2 getCenterPoint(const Node* node) {
    if (!node) return kParked;
    if (!node->parent()) return node->position();
    return node->parent()->toParentTransform().apply(node->position());
}

Vec2 getMidPoint(const Node* node) {
    return node->box().center();
}

}  // namespace wembleton
