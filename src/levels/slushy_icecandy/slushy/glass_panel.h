#pragma once

#include "levels/shared/drag.h"
#include "levels/slushy_icecandy/slushy/glass.h"
#include "levels/slushy_icecandy/slushy/panel.h"
#include "screens/video_lock.h"

namespace wembleton {

/// The first panel: the child taps or drags one of five glasses, and it flies onto the plate.
class GlassPanel : public SlushyPanel {
public:
    GlassPanel(SlushyLevel& level, Glass& plateGlass) : SlushyPanel(level), plateGlass_(plateGlass) {}

    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    void init() override;
    void addThumbnails();
    void addTitle();

    /// The glass that a finger there would change to, or 0.
    int otherGlassAt(Vec2 point) const;
    void pickUp(int glass, Vec2 point);
    void GlassTapAction(Vec2 from);
    void ShowGlass();

    Glass& plateGlass_;
    ItemPages thumbnails_{kGlassCount};
    VideoLockedFamily* locks_ = nullptr;
    Label* title_ = nullptr;
    /// The copy that follows the finger and flies to the plate.
    Sprite* flyer_ = nullptr;
    Sprite* flyerBack_ = nullptr;
    Dragger dragger_;
};

}  // namespace wembleton
