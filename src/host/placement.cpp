/*
 * Picks and logs the name that an ad placement is reported under.
 */
#include "host/placement.h"

#include "engine/core/class_name.h"
#include "engine/core/log.h"

namespace wembleton {

std::string placementName(const engine::Node* node, const std::string& placement) {
    // `typeid(*node)` gives the most derived class; without node and placement the name is "".
    std::string name = placement.empty() && node ? engine::className(typeid(*node)) : placement;
    engine::logDebug("ClassName======>%s", name.c_str());
    return name;
}

}  // namespace wembleton
