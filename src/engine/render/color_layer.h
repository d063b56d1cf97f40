#pragma once

#include "engine/scene/layer.h"

namespace engine {

/// A layer filled with its tint at its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

    void draw(Renderer& renderer, const Affine& toTarget) override;
};

}  // namespace engine
