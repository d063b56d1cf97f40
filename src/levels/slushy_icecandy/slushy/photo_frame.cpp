#include "levels/slushy_icecandy/slushy/photo_frame.h"

#include "framework/saved_files.h"
#include "framework/toolkit.h"
#include "levels/shared/photo.h"

namespace wembleton {

void PhotoFrame::init() {
    setPicture("PSV_Frame_1.png");
    setPosition(kCanvasCenter);
    hide();
    closeButton_ = createSprite(this, "Setting_Close.png", {35, 992}, 2);
    backing_ = createSprite(this, "PopUp_Bg.png", size().center(), -1);
    backing_->setScale(3, 5);
    holder_ = createSprite(this, "", size().center(), -1);
    holder_->setScale(0.95f);
}

void PhotoFrame::show_Photo(const Picture& photo) {
    // The frame has the canvas's shape. Squeezing a taller screen into it would flatten the children.
    holder_->setPicture(photo.part(Rect::around(photo.size().center(), {IPAD_WIDTH, IPAD_HEIGHT})));
    show();

    // The last showing has left the frame shrunk, or even in mid-turn.
    stopActions();
    setScale(1);
    setRotation(0);
    for (Sprite* extra : {backing_, closeButton_}) extra->hide();
    // The camera has just saved its own photo, and two in one frame would make the game stutter.
    const Ref<RenderTexture> framed = photograph(parent(), {this});
    after(0.05f, [framed] { savePhoto(framed, saved::kFramedSlushy); });
    for (Sprite* extra : {backing_, closeButton_}) extra->show();

    setScale(0);
    run(together(scaleTo(0.5f, 0.79f, 0.78f), rotateBy(0.5f, 360)));
}

void PhotoFrame::pressAt(Vec2 point) {
    if (!isTapped(parent(), closeButton_, point)) return;
    TapSound();
    hide();
    holder_->setPicture("");
}

}  // namespace wembleton
