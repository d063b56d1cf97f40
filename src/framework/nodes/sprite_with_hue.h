#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// A sprite whose colours are turned about the grey axis.
class SpriteWithHue : public Sprite {
public:
    using Sprite::Sprite;
    /// Shows only `box` of the picture.
    SpriteWithHue(std::string_view picture, const Rect& box);

    /// In radians; a positive angle turns red towards green.
    void setHue(float radians);
    float getHue() const { return hue_; }
    float getAlpha() const { return static_cast<float>(opacity()) / 255; }

private:
    float hue_ = 0;
};

}  // namespace wembleton
