#pragma once

#include "framework/prelude.h"

namespace engine {
class RenderTexture;
}

namespace wembleton {

/// A placed sticker that one finger drags, turns and resizes by its handle, or deletes. It swallows
/// no touch; `isStikerInUse` and `isStikerTap` tell the view beneath what it is doing.
class ScaleRotSprite : public Layer {
public:
    ScaleRotSprite(std::string picture, Vec2 position);

    void StikerTouchEnable() { isTouchDisabled_ = false; }
    void StikerTouchDisable() { isTouchDisabled_ = true; }
    /// Paints the picture without its frame and buttons.
    void visitStiker(RenderTexture& photo);

    Sprite* picture() const { return picture_; }

protected:
    void init() override;
    void onExit() override;

private:
    enum class Grip { None, Picture, Handle };

    void createScaleRotSprite();
    void onTouchesBegan(Vec2 point);
    void onTouchesMoved(Vec2 point);
    void onTouchesEnded();

    bool isOnButton(const Sprite* button, Vec2 point) const;
    bool isOnPicture(Vec2 point) const;
    void take(Grip grip);
    void letGo();
    void turnAndResize(Vec2 finger);
    void fadeControlsSoon();

    std::string pictureName_;
    Vec2 firstPosition_;
    Sprite* picture_ = nullptr;
    Sprite* frame_ = nullptr;
    Sprite* deleteButton_ = nullptr;
    Sprite* handle_ = nullptr;
    Grip grip_ = Grip::None;
    Vec2 dragOffset_;
    bool isTouchDisabled_ = false;
};

ScaleRotSprite* createScaleRotateSprite(Node* parent, std::string picture, Vec2 position, int z, int tag);

}  // namespace wembleton
