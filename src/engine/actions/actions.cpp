/*
 * Defines the stock actions through two bodies, Tweening and Lasting, plus a Delay that only takes
 * up time. On start the first two call their begin function with the node; a tween keeps the
 * answered function and calls it with the share of time at every seek, while a lasting action
 * keeps one to call at stop. The start values live in those functions, so each round of a repeat
 * reads them afresh. They hold the node by reference and must not outlive it.
 */
#include "engine/actions/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

class Delay : public CopyableBody<Delay> {
public:
    using CopyableBody::CopyableBody;
};

class Tweening : public CopyableBody<Tweening> {
public:
    Tweening(float seconds, std::function<Tween(Node&)> begin)
        : CopyableBody(seconds), begin_(std::move(begin)) {}

    void start(Playback& playback) override { tween_ = begin_(playback.node); }

    void seek(Playback& /*playback*/, double seconds) override {
        // A duration of 0 goes straight to the target instead of dividing 0 by 0. start must have
        // come first, as tween_ is empty until then.
        tween_(duration() == 0 ? 1 : static_cast<float>(seconds / duration()));
    }

private:
    std::function<Tween(Node&)> begin_;
    Tween tween_;
};

class Lasting : public CopyableBody<Lasting> {
public:
    Lasting(float seconds, std::function<Callback(Node&)> begin)
        : CopyableBody(seconds), begin_(std::move(begin)) {}

    void start(Playback& playback) override { release_ = begin_(playback.node); }

    void stop(Playback& /*playback*/) override {
        // Emptied before the call, so that a second stop, even one from inside release, finds
        // nothing to let go.
        if (const Callback release = std::exchange(release_, nullptr)) release();
    }

private:
    std::function<Callback(Node&)> begin_;
    Callback release_;
};

/// Leads the node along `path(start, share)`. Whatever else has moved the node since the last step
/// stays as an offset; kept apart from the path, it leaves an undisturbed move exactly on target.
template <class Path>
Action travel(float seconds, Path path) {
    return tween(seconds, [path](Node& node) -> Tween {
        return [&node, path, start = node.position(), last = node.position(),
                offset = Vec2{}](float share) mutable {
            // Say a node on its way from 0 to 100 was put at 50, and something else pushed it to
            // 55: offset becomes 5, so a share of 0.6 sets 65 and the end is 105.
            offset += node.position() - last;
            last = path(start, share) + offset;
            node.setPosition(last);
        };
    });
}

Vec2 hop(float share, float height, int jumps) {
    // Each jump is a parabola that peaks at height in its middle: with 2 jumps, a share of 0.25
    // gives phase 0.5 and the full height. At share 1 the phase is 0, so the last jump lands.
    const float phase = std::fmod(share * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

Tween scaling(Node& node, Vec2 target) {
    return [&node, from = Vec2{node.scaleX(), node.scaleY()}, target](float share) {
        const Vec2 scale = mix(from, target, share);
        node.setScale(scale.x, scale.y);
    };
}

Tween turning(Node& node, float from, float to) {
    return [&node, from, to](float share) { node.setRotation(mix(from, to, share)); };
}

/// Rounds down.
std::uint8_t mixChannel(int from, int to, float share) {
    // An ease may take the share past 1: from 0 to 255 at 1.1 is 280.5, which must be cut to 255
    // because converting a float that doesn't fit is undefined.
    return static_cast<std::uint8_t>(
        std::clamp(mix(static_cast<float>(from), static_cast<float>(to), share), 0.0f, 255.0f));
}

}  // namespace

Action tween(float seconds, std::function<Tween(Node&)> begin) {
    return Action(std::make_unique<Tweening>(seconds, std::move(begin)));
}

Action lasting(float seconds, std::function<Callback(Node&)> begin) {
    return Action(std::make_unique<Lasting>(seconds, std::move(begin)));
}

Action instant(std::function<void(Node&)> change) {
    // The change is made in start rather than in a tween, which could be sought more than once.
    // The empty Callback leaves stop nothing to do.
    return lasting(0, [change = std::move(change)](Node& node) {
        change(node);
        return Callback{};
    });
}

Action delay(float seconds) {
    return Action(std::make_unique<Delay>(seconds));
}

Action moveTo(float seconds, Vec2 target) {
    return travel(seconds, [=](Vec2 start, float share) { return mix(start, target, share); });
}

Action moveBy(float seconds, Vec2 offset) {
    return travel(seconds, [=](Vec2 start, float share) { return start + offset * share; });
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float share) {
        return mix(start, target, share) + hop(share, height, jumps);
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(
        seconds, [=](Vec2 start, float share) { return start + offset * share + hop(share, height, jumps); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return tween(seconds, [=](Node& node) { return scaling(node, {x, y}); });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // The same heading as now, written so that it lies within half a turn of the target.
        const float from = degrees - std::remainder(degrees - node.rotation(), 360.0f);
        // From 350 to 10 degrees, remainder(-340, 360) is 20, so the turn runs from -10 to 10 and
        // not back through 180.
        return turning(node, from, degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds,
                 [=](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) -> Tween {
        return [&node, from = node.opacity(), opacity](float share) {
            node.setOpacity(mixChannel(from, opacity, share));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color tint) {
    return tween(seconds, [=](Node& node) -> Tween {
        return [&node, from = node.tint(), tint](float share) {
            node.setTint({mixChannel(from.r, tint.r, share), mixChannel(from.g, tint.g, share),
                          mixChannel(from.b, tint.b, share)});
        };
    });
}

Action appear() {
    return instant(&Node::show);
}

Action vanish() {
    return instant(&Node::hide);
}

Action placeAt(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

}  // namespace engine
