#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node as large as the fitted screen. It is placed by its lower-left corner and scales about
/// its anchor, which starts at its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of a tree that the director can run.
class Scene : public Layer {};

}  // namespace engine
