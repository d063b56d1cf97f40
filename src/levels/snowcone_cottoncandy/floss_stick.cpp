/*
 * Builds the stick with its three floss layers as child sprites, so they move and turn with it;
 * design and flavours change by swapping pictures.
 */
#include "levels/snowcone_cottoncandy/floss_stick.h"

#include <algorithm>

namespace wembleton {

FlossStick::FlossStick(int design, float layerPitch) : Sprite(pictureOf(design)), layerPitch_(layerPitch) {}

void FlossStick::init() {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // With a pitch of 50, layers 0, 1 and 2 start 100, 50 and 0 below the stick's top.
        const float belowTip = layerPitch_ * (kLayerCount - 1 - layer);
        layers_[layer] = createSprite(this, "", {width() / 2, height() - belowTip});
        layers_[layer]->setAnchor({0.5f, 0});
        setFlavour(layer, layer + 1);
    }
}

void FlossStick::setDesign(int design) {
    setPicture(pictureOf(design));
}

void FlossStick::setFlavour(int layer, int flavour) {
    layers_[layer]->setPicture(numbered("ph1_part1_cottoncon_onstick_%d.png", flavour));
}

bool FlossStick::holds(Vec2 point) const {
    const auto isHit = [&](const Sprite* piece) { return isObjectIntersect(point, piece, parent()); };
    return isHit(this) || std::ranges::any_of(layers_, isHit);
}

}  // namespace wembleton
