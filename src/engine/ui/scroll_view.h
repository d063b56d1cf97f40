#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// A window on larger content that a finger drags along one axis. It is anchored at its lower-left
/// corner, clips its descendants and has no scroll bar. Scrolling never makes it busy.
class ScrollView : public Node {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Pace {
        Steady,
        Attenuated,  ///< Starts fast and settles: a quintic ease-out.
    };

    ScrollView(Axis axis, Size view, Size content = {});

    /// The parent of everything that scrolls. Actions may move it, also past its limits.
    Node* content() const { return content_; }
    /// Never smaller than the view. Returns to the start: the top, or the left end.
    void setContentSize(Size size);
    void setSize(Size size) override;

    /// Whether the content can be pulled past its ends and springs back. Off by default.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Whether fingers move it. Its buttons and `scrollToPercent` work either way.
    void setTouchEnabled(bool enabled);
    /// Whether a touch on it is kept from the listeners behind it, as it is by default.
    void setSwallowsTouches(bool swallows) { listener_->swallows = swallows; }

    /// 0 at the top or the left end, 100 at the other; outside that while past an end.
    float percent() const;
    void jumpToPercent(float percent);
    /// A touch interrupts it.
    void scrollToPercent(float percent, float seconds, Pace pace = Pace::Attenuated);

    // A widget that swallows a touch passes it on to the scroll views around it with these. The
    // first two answer whether the touch belongs to a list, and so is no press on the widget.
    static bool relayBegan(Node& widget, const Touch& touch);
    static bool relayMoved(Node& widget, const Touch& touch);
    static void relayEnded(Node& widget, const Touch& touch);

    std::optional<Rect> clipRect() const override { return Rect{0, 0, width(), height()}; }

protected:
    void update(float seconds) override;

private:
    // Offsets and speeds are in the view's own points along its axis, counted from the start.

    struct Drag {
        int finger;
        float grip;  ///< Where the finger came down.
        float startOffset;
        float lastOffset;  ///< At the previous step, to measure the speed.
    };

    struct Journey {
        float from;
        float to;
        float seconds;
        Pace pace;
        float elapsed = 0;
    };

    bool grab(const Touch& touch);
    bool drag(const Touch& touch);
    void drop(const Touch& touch);
    void stop();
    void measureSpeed(float seconds);
    void travel(float seconds);
    void glide(float seconds);

    float along(Vec2 world) const;
    float range() const;
    float offset() const;
    void setOffset(float offset);
    float overshoot(float offset) const;

    Axis axis_;
    Node* content_;
    TouchListener* listener_;
    std::optional<Drag> drag_;
    std::optional<Journey> journey_;
    float speed_ = 0;
    bool gliding_ = false;
    bool bounces_ = false;
};

}  // namespace engine
