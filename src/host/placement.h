#pragma once

#include <string>

#include "engine/scene/node.h"

namespace wembleton {

/// What the host is told about where an ad shows: `placement`, or else the name of the node's class.
std::string placementName(const engine::Node* node, const std::string& placement);

}  // namespace wembleton
