/*
 * Gathers nodes under a root that is not added as a child, and hands it to the renderer with the
 * picture last painted.
 */
#include "engine/render/still_layer.h"

#include "engine/render/renderer.h"

namespace engine {

StillLayer::StillLayer() : nodes_(make<Node>()) {}

void StillLayer::hold(Node& node) {
    nodes_->addChild(&node);
    // To be painted again.
    painted_.picture = nullptr;
    noteChange();
}

void StillLayer::draw(Renderer& renderer, const Affine& toTarget) {
    if (nodes_->sortedChildren().empty()) return;
    renderer.drawStill(*nodes_, toTarget, painted_);
}

}  // namespace engine
