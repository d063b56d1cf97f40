#include "framework/nodes/sprite_with_hue.h"

#include <cmath>

namespace wembleton {

SpriteWithHue::SpriteWithHue(std::string_view picture, const Rect& box) : Sprite(picture) {
    setTextureRect(box);
}

void SpriteWithHue::setHue(float radians) {
    hue_ = radians;
    // Rodrigues' rotation formula for the axis (1, 1, 1). Opacity is the renderer's business.
    const float grey = (1 - std::cos(radians)) / 3;
    const float turn = std::sin(radians) / std::sqrt(3.0f);
    const float kept = std::cos(radians) + grey;
    const float gained = grey + turn;
    const float lost = grey - turn;
    setColorMatrix(ColorMatrix{kept, lost, gained, gained, kept, lost, lost, gained, kept});
}

}  // namespace wembleton
