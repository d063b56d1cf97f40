#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

/// A picture that can be pressed, anchored at its centre. It takes no touch while it or an ancestor
/// is hidden, or where it is clipped away, and dragging the list that it sits in cancels the press.
/// It has no children and runs no actions of its own, so both are free for the game's use.
class Button : public Node {
public:
    explicit Button(std::string picture = {});

    const std::string& pictureName() const { return picture_; }
    /// The button takes the picture's size, unless it is sliced.
    void setPicture(std::string picture);
    /// Shown while a finger holds the button; "" keeps the normal picture.
    void setPressedPicture(std::string picture);
    /// Stretches the picture to `size` as a nine-slice cut in thirds.
    void sliceTo(Size size);
    /// Whether the picture swells a little under the finger, as it does by default.
    void setZoomsOnPress(bool zooms);

    /// Called when the finger that pressed the button is lifted on it.
    void onClick(Callback clicked) { clicked_ = std::move(clicked); }

    /// Switched off, it looks the same and lets touches through.
    bool isEnabled() const { return listener_->enabled; }
    void setEnabled(bool enabled);
    bool isPressed() const { return pressed_; }

    void setSize(Size size) override;
    void draw(Renderer& renderer, const Affine& toTarget) override;
    std::string caption() const override { return picture_; }

protected:
    void onExit() override;
    void onPaintSet() override;

private:
    bool isUnder(Vec2 world) const;
    bool press(const Touch& touch);
    void follow(const Touch& touch);
    void release(const Touch& touch);
    void letGo();
    void setPressed(bool pressed);
    void dressFaces();
    Node* makeFace(const std::string& picture) const;
    void rebuildFaces();

    std::string picture_;
    std::string pressedPicture_;
    std::optional<Size> slicedSize_;
    Ref<Node> face_;
    Ref<Node> pressedFace_;
    Callback clicked_;
    TouchListener* listener_;
    std::optional<int> finger_;  ///< The one that may still click.
    bool pressed_ = false;
    bool zoomsOnPress_ = true;
};

}  // namespace engine
