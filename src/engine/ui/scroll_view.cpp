/*
 * Scrolls a content node along one axis by turning finger travel into an offset, 0 at the start
 * and range() at the far end. Touches come through the view's own listener or are relayed by a
 * widget inside it, such as a button, and pass through grab, drag and drop. Each update does one
 * thing at most: it measures the finger's speed, advances a timed journey or lets the content
 * glide, in that order of precedence. stop() clears all three, and a grab, a new journey and a
 * resize go through it.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A small finger wobbles; a touch that travels less than this is still a tap.
constexpr float kTapSlop = 16;
/// Past an end, the content follows the finger by this share.
constexpr float kStretch = 0.4f;
/// The weight of the latest step in the measured speed.
constexpr float kSpeedResponse = 0.4f;

// Speeds, in points a second.
constexpr float kTopSpeed = 9000;
constexpr float kRestingSpeed = 15;
/// A touch on content gliding faster than this only catches it.
constexpr float kCatchingSpeed = 250;

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kEdgeFriction = 35;
constexpr float kSpring = 11;

/// Asks every scroll view around the widget, and answers whether any said yes.
template <class Ask>
bool askViewsAround(Node& widget, Ask ask) {
    bool any = false;
    for (Node* node = widget.parent(); node; node = node->parent()) {
        // The view is asked before `any` is read, or || would skip the outer views after the first
        // yes.
        if (auto* view = dynamic_cast<ScrollView*>(node)) any = ask(*view) || any;
    }
    return any;
}

}  // namespace

ScrollView::ScrollView(Axis axis, Size view, Size content) : axis_(axis), content_(add<Node>()) {
    listener_ = listenForTouch({
        .began =
            [this](const Touch& touch) {
                if (!isShown() || isClippedAt(touch.position)) return false;
                grab(touch);
                relayBegan(*this, touch);
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                drag(touch);
                relayMoved(*this, touch);
            },
        .ended =
            [this](const Touch& touch) {
                drop(touch);
                relayEnded(*this, touch);
            },
    });
    // The view's size comes first, since setContentSize() widens the content to at least that.
    Node::setSize(view);
    setContentSize(content);
    setUpdating(true);
}

void ScrollView::setContentSize(Size size) {
    content_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    content_->setPosition({0, height() - content_->height()});
    stop();
}

void ScrollView::setSize(Size size) {
    Node::setSize(size);
    setContentSize(content_->size());
}

void ScrollView::setTouchEnabled(bool enabled) {
    listener_->enabled = enabled;
    if (!enabled && drag_) {
        stop();
        // With the speed at 0, gliding only brings content stretched past an end back to it.
        gliding_ = true;
    }
}

float ScrollView::percent() const {
    return range() > 0 ? offset() / range() * 100 : 0;
}

void ScrollView::jumpToPercent(float percent) {
    scrollToPercent(percent, 0);
}

void ScrollView::scrollToPercent(float percent, float seconds, Pace pace) {
    stop();
    // Out-of-range values are clamped, and NaN fails the comparison and so counts as 0.
    const float share = percent > 0 ? std::min(percent / 100, 1.0f) : 0;
    if (seconds > 0) {
        journey_ = Journey{.from = offset(), .to = range() * share, .seconds = seconds, .pace = pace};
    } else {
        setOffset(range() * share);
    }
}

bool ScrollView::relayBegan(Node& widget, const Touch& touch) {
    return askViewsAround(widget, [&](ScrollView& view) { return view.grab(touch); });
}

bool ScrollView::relayMoved(Node& widget, const Touch& touch) {
    return askViewsAround(widget, [&](ScrollView& view) { return view.drag(touch); });
}

void ScrollView::relayEnded(Node& widget, const Touch& touch) {
    askViewsAround(widget, [&](ScrollView& view) {
        view.drop(touch);
        return false;
    });
}

// A view may hear an event twice, relayed and through its own listener, so grab, drag and drop can
// each be repeated. The latest finger takes over, which also gets past an end that was lost.
bool ScrollView::grab(const Touch& touch) {
    if (!listener_->enabled || isPaused()) return false;
    // Read before stop() clears both values. A yes makes a button give up its press.
    const bool caught = gliding_ && std::abs(speed_) > kCatchingSpeed;
    stop();
    // Undoes the stretch, so the content doesn't jump when caught past an end: at offset -20 the
    // drag starts from -50, which drag() shows as -20 again.
    const float stretched = overshoot(offset());
    drag_ = Drag{.finger = touch.finger,
                 .grip = along(touch.position),
                 .startOffset = offset() - stretched + stretched / kStretch,
                 .lastOffset = offset()};
    return caught;
}

bool ScrollView::drag(const Touch& touch) {
    if (!drag_ || drag_->finger != touch.finger) return false;
    const float travelled = along(touch.position) - drag_->grip;
    // Counted from the grip rather than the last event, so hearing the same move twice changes
    // nothing.
    const float wanted = drag_->startOffset + travelled;
    const float excess = overshoot(wanted);
    setOffset(wanted - excess + (bounces_ ? excess * kStretch : 0));
    return std::abs(travelled) > kTapSlop;
}

void ScrollView::drop(const Touch& touch) {
    if (!drag_ || drag_->finger != touch.finger) return;
    const bool wasTap = std::abs(along(touch.position) - drag_->grip) <= kTapSlop;
    speed_ = wasTap ? 0 : std::clamp(speed_, -kTopSpeed, kTopSpeed);
    drag_.reset();
    // Set after a tap too, since the content may have been caught past an end and must spring
    // back.
    gliding_ = true;
}

void ScrollView::stop() {
    drag_.reset();
    journey_.reset();
    gliding_ = false;
    speed_ = 0;
}

void ScrollView::update(float seconds) {
    if (drag_) {
        measureSpeed(seconds);
    } else if (journey_) {
        travel(seconds);
    } else if (gliding_) {
        glide(seconds);
    }
}

void ScrollView::measureSpeed(float seconds) {
    // Measured once per update, however many moves came between. At a steady 1000 the speed reads
    // 400, then 640, and it fades while the finger rests.
    speed_ = mix(speed_, (offset() - drag_->lastOffset) / seconds, kSpeedResponse);
    drag_->lastOffset = offset();
}

void ScrollView::travel(float seconds) {
    journey_->elapsed += seconds;
    const bool arrived = journey_->elapsed + kTimeMargin >= journey_->seconds;
    float share = arrived ? 1 : journey_->elapsed / journey_->seconds;
    // Fast at first, then easing out: halfway through the time, about 97% of the way is done.
    if (journey_->pace == Pace::Attenuated) share = 1 - std::pow(1 - share, 5.0f);
    setOffset(mix(journey_->from, journey_->to, share));
    if (arrived) stop();
}

void ScrollView::glide(float seconds) {
    const float reached = offset() + speed_ * seconds;
    const float excess = overshoot(reached);
    speed_ *= std::exp(-(excess == 0 ? kFriction : kEdgeFriction) * seconds);
    const float remaining = bounces_ ? excess * std::exp(-kSpring * seconds) : 0;

    // Both must be small, or content would stop while still stretched or at the turn of a bounce.
    // Settling drops the remainder, which lands it exactly on the end.
    const bool settled = std::abs(speed_) < kRestingSpeed && std::abs(remaining) < 0.5f;
    setOffset(reached - excess + (settled ? 0 : remaining));
    if (settled) stop();
}

float ScrollView::along(Vec2 world) const {
    const Vec2 local = toLocal(world);
    // Signed so that a growing value raises the offset: the finger moves up, or to the left.
    return axis_ == Axis::Vertical ? local.y : -local.x;
}

float ScrollView::range() const {
    return axis_ == Axis::Vertical ? content_->height() - height() : content_->width() - width();
}

float ScrollView::offset() const {
    return axis_ == Axis::Vertical ? content_->y() + range() : -content_->x();
}

void ScrollView::setOffset(float offset) {
    if (axis_ == Axis::Vertical) {
        content_->setY(offset - range());
    } else {
        content_->setX(-offset);
    }
}

float ScrollView::overshoot(float offset) const {
    // Signed distance past the nearer end, 0 between them: with a range of 300, 340 gives 40 and
    // -20 gives -20.
    return offset - std::clamp(offset, 0.0f, std::max(range(), 0.0f));
}

}  // namespace engine
