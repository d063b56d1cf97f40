#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

inline constexpr int kBackKey = 6;

/// One finger, in world coordinates.
struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

/// Hears input for a node while that is on stage and not paused, hidden or not.
struct Listener {
    virtual ~Listener() = default;

    /// Switched off, it hears nothing and swallows nothing. Switched on again while a finger that
    /// it claimed is still down, it hears the rest of that touch.
    bool enabled = true;
    /// Set for good when the node is removed.
    bool retired = false;
};

struct TouchHandlers {
    /// Answers whether it claims the touch; only then do the moves and the end follow.
    std::function<bool(const Touch&)> began = {};
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
};

/// Hears one finger at a time: by global z, then whatever is drawn on top first.
struct TouchListener : Listener {
    TouchHandlers handlers;
    /// Whether a touch that it claims is kept from the listeners behind it.
    bool swallows = true;
};

struct AllTouchesHandlers {
    using Handler = std::function<void(const std::vector<Touch>&)>;

    Handler began = {};
    Handler moved = {};
    Handler ended = {};
};

/// Hears, after all the others, every touch that none of them swallowed.
struct AllTouchesListener : Listener {
    AllTouchesHandlers handlers;
};

struct KeyListener : Listener {
    std::function<void(int code)> released;
};

struct TiltListener : Listener {
    /// Gravity along the screen's axes, each from -1 to 1.
    std::function<void(Vec2 tilt)> tilted;
};

}  // namespace engine
