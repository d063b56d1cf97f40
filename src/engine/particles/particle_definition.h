#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// Each particle draws its own number from `value - spread` to `value + spread`.
struct Varying {
    float value = 0;
    float spread = 0;
};

/// What a particle file says. Lengths are points in the system's own space, times are seconds.
struct ParticleDefinition {
    static constexpr float kEndless = -1;
    static constexpr int kMaxCount = 2000;

    /// A row of `shapes` equal cells, of which each particle shows one.
    std::string texture;
    int shapes = 1;
    bool additive = false;

    /// The most that live at once. They are spread over the duration, or over one life if that is shorter.
    int count = 30;
    /// How long it emits: 0 is all at once, below 0 is until stopped.
    float duration = kEndless;
    /// How long it seems to have run when it starts.
    float headStart = 0;
    Varying life{1};

    /// Half the width and half the height of the ellipse in which particles are born.
    Vec2 area;
    /// Unlike a node's rotation this runs anticlockwise: 0 is right, 90 is up.
    Varying angle{90};
    Varying speed;
    Vec2 gravity;
    /// Gravity keeps its direction on the screen however the system is turned or mirrored.
    bool uprightGravity = false;
    /// The rate at which speed is lost, per second.
    float drag = 0;
    /// How far a particle swings from side to side.
    float sway = 0;

    /// The width at birth and at death. A particle born large also dies large.
    Varying startSize{32};
    float endSize = 32;
    Varying rotation;
    /// Degrees a second.
    Varying spin;
    /// Turns a second about its own horizontal axis, as falling paper does.
    float tumble = 0;
    /// The share of its size by which it pulses.
    float twinkle = 0;
    /// The picture's top points where the particle is going.
    bool facesMotion = false;

    Color startColor;
    Color endColor;
    /// Each particle takes one of these, which multiplies its start and end colour.
    std::vector<Color> colors;
    /// Shares of a life.
    float fadeIn = 0;
    float fadeOut = 0;
};

/// None when the text is no property list or names no texture. Wild numbers are brought into range.
std::optional<ParticleDefinition> parseParticleDefinition(std::string_view text);

/// Reads the file anew on each call, and logs a failure. Keeping the result is the caller's business.
std::optional<ParticleDefinition> readParticleDefinition(const std::string& file);

}  // namespace engine
