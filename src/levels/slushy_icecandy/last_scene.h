#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// Pushes the scene in which the treat is eaten or drunk. Nothing leads back from there, so `step` is
/// freed, with its pictures and canvases, as soon as it is covered.
inline void pushLastScene(Scene* scene, Node* step) {
    scene->after(0, [covered = Ref<Node>(step)] { covered->removeFromParent(); });
    director().push(scene);
}

}  // namespace wembleton
