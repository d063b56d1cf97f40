/*
 * Flattens the tree of the running scene into a list in drawing order and searches it from the
 * back, so the node drawn last wins. It also converts between canvas and world coordinates. With
 * no running scene the list is empty and the searches give null.
 */
#include "playtest/stage_search.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

constexpr Size kCanvas{768, 1024};

// Children below zero come before their parent, the others after it: z of -1 and 0 gives -1,
// parent, 0.
void collectInTreeOrder(Node& node, std::vector<Node*>& nodes) {
    for (Node* child : node.sortedChildren()) {
        if (child->z() < 0) collectInTreeOrder(*child, nodes);
    }
    nodes.push_back(&node);
    for (Node* child : node.sortedChildren()) {
        if (child->z() >= 0) collectInTreeOrder(*child, nodes);
    }
}

template <class Test>
Node* findTopmost(Test test) {
    const std::vector<Node*> nodes = nodesOnStage();
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), test);
    return found == nodes.rend() ? nullptr : *found;
}

Affine canvasToWorldTransform() {
    // On a screen of 1024 by 1366 the canvas is shifted by (128, 171).
    const Affine centring = Affine::placing(director().screenSize().center() - kCanvas.center(), 0, {1, 1});
    const Scene* scene = director().runningScene();
    return scene ? scene->toWorldTransform() * centring : centring;
}

}  // namespace

std::vector<Node*> nodesOnStage() {
    std::vector<Node*> nodes;
    if (Scene* scene = director().runningScene()) collectInTreeOrder(*scene, nodes);
    // The sort must be stable, so that nodes of equal globalZ keep their tree order.
    std::ranges::stable_sort(nodes, {}, &Node::globalZ);
    return nodes;
}

Node* findByClass(std::string_view name) {
    return findTopmost([name](const Node* node) { return className(typeid(*node)) == name; });
}

Node* findInView(std::string_view caption) {
    return findTopmost([caption](const Node* node) { return node->caption() == caption && isInView(*node); });
}

bool isInView(const Node& node) {
    if (!node.isShown() || node.opacity() == 0) return false;
    const Rect box = node.worldBox();
    // Only the centre is tested, and another node lying over it makes no difference.
    return !box.isEmpty() && isOnScreen(box.center()) && !node.isClippedAt(box.center());
}

bool isOnScreen(Vec2 world) {
    const Size screen = director().screenSize();
    return Rect{0, 0, screen.width, screen.height}.contains(world);
}

Vec2 canvasToWorld(Vec2 canvas) {
    return canvasToWorldTransform().apply(canvas);
}

Rect boxOnCanvas(const Node& node) {
    // A scene scaled to zero has no inverse; a default Affine then stands in.
    return canvasToWorldTransform().inverse().value_or(Affine{}).apply(node.worldBox());
}

}  // namespace wembleton::playtest
