/*
 * Sizes a layer to the screen once, at its construction.
 */
#include "engine/scene/layer.h"

#include "engine/scene/director.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setAnchor({0.5f, 0.5f});
    Node::setSize(director().screenSize());
}

}  // namespace engine
