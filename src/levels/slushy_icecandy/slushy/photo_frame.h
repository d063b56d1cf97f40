#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// The frame in which the drinking scene shows a photo, over a dimmed screen.
class PhotoFrame : public Sprite {
public:
    /// Frames the middle of a photo of the whole screen, saves the framed picture and spins it into sight.
    void show_Photo(const Picture& photo);
    bool isOpen() const { return isVisible(); }
    /// Closes the frame if that point of the parent's space is on its close button.
    void pressAt(Vec2 point);

private:
    void init() override;

    Sprite* backing_ = nullptr;
    Sprite* holder_ = nullptr;
    Sprite* closeButton_ = nullptr;
};

}  // namespace wembleton
