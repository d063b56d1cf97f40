/*
 * Composes the engine's basic actions into loops, wobbles and picture sequences, and places nodes
 * off the canvas or under a new parent. The action builders touch no node themselves: they return
 * an action that takes effect when a node runs it. The parking and reparenting functions act at
 * once.
 */
#include "framework/toolkit/motions.h"

#include <cmath>

namespace wembleton {
namespace {

constexpr float kParkedDistance = 5000;

Vec2 scaleOf(const Affine& transform) {
    // Each axis's scale is the length of its column: a = 0, b = 2, a quarter turn at double size,
    // gives 2 for x.
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

float rotationOf(const Affine& transform) {
    // Node rotation runs against the mathematical angle, hence the minus: a = 0, b = 1 gives -90.
    return toDegrees(std::atan2(-transform.b, transform.a));
}

}  // namespace

Action pulse(float seconds, float peak, float rest) {
    return forever(scaleTo(seconds, peak), scaleTo(seconds, rest));
}

Action blink(float seconds, int bright, int dim) {
    return forever(fadeTo(seconds, bright), fadeTo(seconds, dim));
}

Action bob(float seconds, Vec2 offset) {
    return forever(moveBy(seconds, offset), moveBy(seconds, -offset));
}

Action wobble(float seconds, float degrees, double rounds, float rest) {
    // Each round ends at `rest - degrees`, so a last turn is needed. With rest 0, degrees 10 and 2
    // rounds: 10, -10, 10, -10, 0.
    return sequence(repeat(rounds, rotateTo(seconds, rest + degrees), rotateTo(seconds, rest - degrees)),
                    rotateTo(seconds, rest));
}

Action showPicture(std::string picture) {
    return instant([picture = std::move(picture)](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
    });
}

Action playFrames(float secondsEach, const std::vector<std::string>& pictures) {
    std::vector<Action> steps;
    for (const std::string& picture : pictures) {
        steps.push_back(showPicture(picture));
        // The last picture has its delay too, so in `frameLoop` it is seen as long as the others
        // before the first returns.
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

Action frameLoop(float secondsEach, const std::vector<std::string>& pictures) {
    return forever(playFrames(secondsEach, pictures));
}

void park(Node* node) {
    node->setPosition(kParked);
}

void stopAndPark(Node* node) {
    node->stopActions();
    park(node);
}

bool isParked(const Node* node) {
    return std::abs(node->x()) >= kParkedDistance || std::abs(node->y()) >= kParkedDistance;
}

void reparentInPlace(Node* node, Node* newParent, std::optional<int> z) {
    const Affine oldToWorld = node->parent() ? node->parent()->toWorldTransform() : Affine();
    // A new parent that is scaled to zero has no inverse. The node then keeps its local values and
    // is still moved over.
    if (const auto worldToNew = newParent->toWorldTransform().inverse()) {
        const Affine oldToNew = *worldToNew * oldToWorld;
        const Vec2 stretch = scaleOf(oldToNew);
        node->setPosition(oldToNew.apply(node->position()));
        // From a parent at scale 2 to one at scale 1 the stretch is 2, so a node at 0.5 becomes 1.
        node->setScale(node->scaleX() * stretch.x, node->scaleY() * stretch.y);
        node->setRotation(node->rotation() + rotationOf(oldToNew));
    }
    newParent->addChild(node, z);
}

}  // namespace wembleton
