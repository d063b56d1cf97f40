#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/paint.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture in the scene, anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view name);
    explicit Sprite(Picture picture);

    /// Takes the picture's size and keeps all else. "" or a missing file empties the sprite.
    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    const Picture& picture() const { return picture_; }
    /// The name last given; "" for a picture that came without one.
    const std::string& pictureName() const { return pictureName_; }
    /// Shows only `box` of the whole texture, in pixels from its top-left corner.
    void setTextureRect(const Rect& box);

    /// Flips mirror the picture in place and leave the children alone.
    void setFlippedX(bool flipped) { change(flippedX_, flipped); }
    void setFlippedY(bool flipped) { change(flippedY_, flipped); }
    bool isFlippedX() const { return flippedX_; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { change(blend_, blend); }
    void setColorMatrix(const std::optional<ColorMatrix>& matrix) { change(matrix_, matrix); }

    void draw(Renderer& renderer, const Affine& toTarget) override;
    std::string caption() const override { return pictureName_; }

protected:
    /// Follows every change of picture.
    virtual void fitToPicture();
    Paint currentPaint() const;
    Affine withFlips(const Affine& toTarget) const;

private:
    Picture picture_;
    std::string pictureName_;
    std::optional<ColorMatrix> matrix_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
