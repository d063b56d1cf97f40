#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// The widths of a picture's borders that do not stretch. A side of 0 is a third of the picture.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

/// A picture that fills whatever size `setSize` gives it while its corners keep their shape. Until
/// it is given a size it has the picture's; after that, a new picture leaves the size alone.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;
    NineSlice(std::string_view name, Size size);

    void setSize(Size size) override;
    const Insets& insets() const { return insets_; }
    void setInsets(const Insets& insets) {
        insets_ = insets;
        noteChange();
    }

    void draw(Renderer& renderer, const Affine& toTarget) override;

protected:
    void fitToPicture() override;

private:
    Insets insets_;
    bool hasOwnSize_ = false;
};

}  // namespace engine
