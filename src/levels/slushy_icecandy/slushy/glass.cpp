/*
 * Builds a glass from three sprites that share a place and scale and change shape together.
 */
#include "levels/slushy_icecandy/slushy/glass.h"

#include "framework/toolkit.h"

namespace wembleton {

// The shadow lies at depth 1 and the back at 2, which leaves 3 for the contents below a front at
// 5.
Glass::Glass(Node* parent, int shape, Vec2 position, float scale, int frontZ)
    : shadow_(createSprite(parent, "", position, 1)),
      back_(createSprite(parent, "", position, 2)),
      front_(createSprite(parent, "", position, frontZ)) {
    for (Sprite* layer : {shadow_, back_, front_}) layer->setScale(scale);
    setShape(shape);
}

void Glass::setShape(int shape) {
    shadow_->setPicture(numbered("SM_G_Shadow%d.png", shape));
    back_->setPicture(numbered("SM_G_BackPart%d.png", shape));
    front_->setPicture(numbered("SM_G_UpPart%d.png", shape));
}

void Glass::setVisible(bool visible) {
    for (Sprite* layer : {shadow_, back_, front_}) layer->setVisible(visible);
}

}  // namespace wembleton
