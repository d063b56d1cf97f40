#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// The game's part in every change of scene. A banner squeezes only the current scene, so the
/// vertical scale passes from the outgoing scene to the incoming one. A push or a replace also stops
/// the actions of the outgoing scene's own node.
void SceneSwitch(const SceneChange& change);

/// A new scene that holds a new `Content`.
template <class Content, class... Args>
Scene* sceneWith(Args&&... args) {
    auto* scene = make<Scene>();
    scene->add<Content>(std::forward<Args>(args)...);
    return scene;
}

}  // namespace wembleton
