#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its descendants only where the stencil's alpha is above the threshold (0 to 1). The
/// stencil is a node without a parent, placed as a child would be; it is not shown itself.
class ClipNode : public Node {
public:
    ClipNode(Node* stencil, float alphaThreshold) : stencil_(stencil), threshold_(alphaThreshold) {}

    Node& stencil() const { return *stencil_.get(); }
    float alphaThreshold() const { return threshold_; }

    std::optional<Rect> clipRect() const override { return stencil_->box(); }

private:
    Ref<Node> stencil_;
    float threshold_;
};

}  // namespace engine
