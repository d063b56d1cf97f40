#pragma once

// What the three panels of the slushy level have in common.

#include "framework/hints/hint_animation.h"
#include "levels/shared/item_pages.h"
#include "screens/screen.h"

namespace wembleton {

bool isLit(const Node* button);

/// What a panel may ask of the level. Points are in the level's space.
class SlushyLevel {
public:
    virtual HintAnimation& hints() = 0;
    /// A small burst, after `wait` seconds.
    virtual void celebrate(Vec2 point, float wait) = 0;
    /// A word of praise, after `wait` seconds.
    virtual void Appriciation(float wait) = 0;
    /// Lights the next button and makes it pulse.
    virtual void inviteNext() = 0;
    /// The buttons along the top step aside while the child drags something.
    virtual void setControlsVisible(bool visible) = 0;
    /// The slushy is ready to be drunk.
    virtual void handOver() = 0;

protected:
    ~SlushyLevel() = default;
};

/// One stage of making the slushy. The level hands it the touches, in the panel's own space.
class SlushyPanel : public Layer {
public:
    static constexpr Vec2 kOrigin{0, 150};

    virtual void onTouchesBegan(Vec2 /*point*/) {}
    virtual void onTouchesMoved(Vec2 point) = 0;
    virtual void onTouchesEnded(Vec2 point) = 0;

protected:
    explicit SlushyPanel(SlushyLevel& level);

    /// Has the hand tap at a point of the panel.
    void hintTapAt(Vec2 point, float wait = 0.5f) {
        level_.hints().ShowTapHintHand(point + kOrigin, 0, wait);
    }
    /// The same, when the child waits, for a lit button by the right edge.
    void hintButton(const Node* button) {
        level_.hints().ShowTapHintHand(button->position() + kOrigin, HintAnimation::kFromTheLeft,
                                       HintAnimation::kIdleHintWait);
    }

    SlushyLevel& level_;
};

/// A dimmed button is seen but does nothing.
inline constexpr int kDimmed = 150;
void setLit(Node* button, bool lit);
/// Whether `point`, in the space of the button's parent, is on a button that is visible and lit.
bool isOnLit(const Node* button, Vec2 point);
/// The same for a button that takes no second tap while it answers the first.
bool isOnIdle(const Node* button, Vec2 point);
/// How a button answers a tap.
Action swell();

/// A point of the bars, which keep their distance from the bottom edge of a phone. On a tablet they
/// move closer to it, or they would hide the glass and every new sticker.
Vec2 fromBottom(float x, float y);

/// Goes `step` pages on, as far as there are any; the thumbnails of the new page grow into sight.
void turnPage(ItemPages& pages, int step);
/// Dims the arrow on a side that has no further page.
void lightArrows(const ItemPages& pages, Node* back, Node* forward);

}  // namespace wembleton
