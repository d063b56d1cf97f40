#pragma once

#include "framework/toolkit.h"

namespace wembleton {

/// A mini-game's how-to-play picture over a dimmer. It starts closed and hears no touches itself:
/// its screen asks `isOpen` before it reacts to one.
class HelpPopup : public Layer {
public:
    /// The close button lies `closeOffset` from the picture's centre.
    HelpPopup(const std::string& picture, Vec2 closeOffset);

    bool isOpen() const { return isVisible(); }
    void open() { show(); }
    void close() { hide(); }
    /// Counts as open at once, but only grows into sight after `wait` seconds.
    void growOpen(float wait, float seconds, Callback grown = {});

    Node* closeButton() const { return closeButton_; }

private:
    Node* closeButton_;
};

/// Covers the whole screen, whatever its shape, when it is added to a screen's canvas.
SC9Sprite* addDimmer(Node* parent, int z = 0);

}  // namespace wembleton
