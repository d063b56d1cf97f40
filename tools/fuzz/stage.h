#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// Lets the node live in a scene of its own for a few steps, and frees it.
inline void runBriefly(Node* node) {
    constexpr int kSteps = 5;
    auto* scene = make<Scene>();
    scene->addChild(node);
    director().push(scene);
    for (int step = 0; step < kSteps; ++step) director().step();
    director().reset();
}

}  // namespace wembleton
