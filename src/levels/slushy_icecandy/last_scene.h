#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// In seconds. Photos get a frame each: together they would make the game stutter.
inline constexpr float kPhotoGap = 0.03f;

/// Pushes the scene in which the treat is eaten or drunk. Nothing leads back from there, so `step` is
/// freed, with its pictures and canvases, as soon as it is covered.
inline void pushLastScene(Scene* scene, Node* step) {
    scene->after(0, [covered = Ref<Node>(step)] { covered->removeFromParent(); });
    director().push(scene);
}

}  // namespace wembleton
