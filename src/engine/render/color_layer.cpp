/*
 * Fills the node's own rectangle with one colour, held as the node's tint and opacity.
 */
#include "engine/render/color_layer.h"

#include "engine/render/renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
    // The tint takes no alpha, so that goes into the opacity.
    setTint({color.r, color.g, color.b});
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    Node::setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toTarget) {
    renderer.fill({0, 0, width(), height()}, toTarget, paintOf(*this));
}

}  // namespace engine
