#include "engine/actions/ease.h"

#include <cmath>

#include "engine/core/geometry.h"

namespace engine {
namespace {

using Curve = std::function<float(float)>;

class Eased : public CopyableBody<Eased> {
public:
    Eased(Curve curve, Action inner)
        : CopyableBody(inner.duration()), curve_(std::move(curve)), inner_(std::move(inner)) {}

    void start(Playback& playback) override { inner_.body().start(playback); }
    void stop(Playback& playback) override { inner_.body().stop(playback); }

    void seek(Playback& playback, double seconds) override {
        // The ends go round the curve, which may only come close to 0 and 1.
        const bool bends = seconds > 0 && seconds < duration() && duration() != kEndless;
        inner_.body().seek(playback,
                           bends ? duration() * curve_(static_cast<float>(seconds / duration())) : seconds);
    }

private:
    Curve curve_;
    Action inner_;
};

// Each family is given by the curve that starts gently; the other two forms follow from it.

Curve mirrored(const Curve& in) {
    return [in](float t) { return 1 - in(1 - t); };
}

Curve bothEnds(const Curve& in) {
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float exponential(float t) {
    return std::exp2(10 * (t - 1));
}

constexpr float kOvershoot = 1.70158f;

Curve back(float overshoot) {
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

/// A ball's arcs, each twice as long and four times as high as the one before.
float bounce(float t) {
    constexpr float kFirstArc = 1 / 11.0f;
    float start = 0;
    float length = kFirstArc;
    while (t > start + length) {
        start += length;
        length *= 2;
    }
    // The fourth arc is cut at its top, which is where the height reaches 1.
    constexpr float kSteepness = 1 / (16 * kFirstArc * kFirstArc);
    return kSteepness * (t - start) * (start + length - t);
}

Curve elastic(float period) {
    return [period](float t) { return exponential(t) * std::cos((t - 1) * 2 * kPi / period); };
}

}  // namespace

Action eased(Curve curve, Action action) {
    return Action(std::make_unique<Eased>(std::move(curve), std::move(action)));
}

Action easeIn(float rate, Action action) {
    return eased(power(rate), std::move(action));
}

Action easeInOut(float rate, Action action) {
    return eased(bothEnds(power(rate)), std::move(action));
}

Action sineOut(Action action) {
    return eased(mirrored(sine), std::move(action));
}

Action sineInOut(Action action) {
    return eased(bothEnds(sine), std::move(action));
}

Action backIn(Action action) {
    return eased(back(kOvershoot), std::move(action));
}

Action backOut(Action action) {
    return eased(mirrored(back(kOvershoot)), std::move(action));
}

Action backInOut(Action action) {
    // Each half covers half the way, so it needs more to overshoot by the same tenth.
    return eased(bothEnds(back(kOvershoot * 1.525f)), std::move(action));
}

Action bounceIn(Action action) {
    return eased(bounce, std::move(action));
}

Action bounceOut(Action action) {
    return eased(mirrored(bounce), std::move(action));
}

Action bounceInOut(Action action) {
    return eased(bothEnds(bounce), std::move(action));
}

Action elasticOut(Action action, float period) {
    return eased(mirrored(elastic(period)), std::move(action));
}

}  // namespace engine
