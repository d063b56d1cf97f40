#pragma once

#include <array>

#include "framework/prelude.h"

namespace wembleton {

/// A sticker on the glass or on the straw, with what the edit panel has done to it.
class Decoration : public Sprite {
public:
    using Sprite::Sprite;

    /// The scale counts in whole tenths, so that it meets its limits exactly.
    int tenths() const { return tenths_; }
    void setTenths(int tenths);

    bool isLocked = false;

private:
    int tenths_ = 10;
};

/// The buttons at the side that turn, mirror, resize, lock and delete one decoration.
class EditPanel : public Layer {
public:
    /// `discard` does the deleting; the panel has let go of the decoration by then.
    explicit EditPanel(std::function<void(Decoration*)> discard) : discard_(std::move(discard)) {}

    void open(Decoration* target, float previewScale);
    void close();
    /// Acts on the button at a point of the parent's space, and answers whether there was one.
    bool pressAt(Vec2 point);

private:
    enum Tool { TurnRight, TurnLeft, Mirror, Grow, Shrink, Lock, Delete, ToolCount };

    void init() override;
    void PinchPanelButtonAction(Tool tool);
    void resize(int step, Tool pressed, Tool opposite);
    void showLockState();

    std::function<void(Decoration*)> discard_;
    std::array<Sprite*, ToolCount> buttons_{};
    Sprite* preview_ = nullptr;
    /// Null while the panel is out of sight.
    Decoration* target_ = nullptr;
};

}  // namespace wembleton
