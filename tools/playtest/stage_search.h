#pragma once

// Finding things in the running scene. Nothing here changes it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_name.h"
#include "engine/scene/node.h"

namespace wembleton::playtest {

using engine::className;

/// Every node on stage, hidden ones too, in drawing order: the topmost is last.
std::vector<engine::Node*> nodesOnStage();
/// The topmost node of exactly that class, hidden or not; null when there is none.
engine::Node* findByClass(std::string_view name);
/// The topmost node in view that shows that picture or text; null when there is none.
engine::Node* findInView(std::string_view caption);

/// Whether a child could see its centre: shown, not transparent, on the screen and not clipped.
bool isInView(const engine::Node& node);
bool isOnScreen(engine::Vec2 world);

/// The design canvas lies in the middle of the running scene, and is scaled with it.
engine::Vec2 canvasToWorld(engine::Vec2 canvas);
engine::Rect boxOnCanvas(const engine::Node& node);

/// The topmost `T` on stage; null when there is none.
template <class T>
T* findNode() {
    T* found = nullptr;
    for (engine::Node* node : nodesOnStage()) {
        if (auto* match = dynamic_cast<T*>(node)) found = match;
    }
    return found;
}

}  // namespace wembleton::playtest
