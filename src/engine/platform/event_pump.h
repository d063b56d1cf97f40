#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

class Application;
class Window;

/// Hands the window's events to the engine: the mouse and touch screens as fingers, Escape as the
/// back key, minimising as going to the background, closing as the director's end.
class EventPump {
public:
    EventPump(const Window& window, Application& application) : window_(window), application_(application) {}

    /// Handles every event that has come.
    void pump();
    /// Sleeps until an event comes, or for that long at most.
    void waitForEvent(int milliseconds);
    /// Whether the window lost what it showed, or showed again, since the last call: then the
    /// frame must be presented again even though nothing in it changed.
    bool takeExposure() { return std::exchange(exposed_, false); }

private:
    /// The system's name for a finger or for the mouse.
    struct Pointer {
        std::int64_t device;
        std::int64_t id;

        bool operator==(const Pointer&) const = default;
    };

    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    // A `share` runs from the window's top left (0, 0) to its bottom right (1, 1).
    void press(Pointer pointer, Vec2 share);
    void move(Pointer pointer, Vec2 share);
    void lift(Pointer pointer);
    std::optional<int> fingerOf(std::optional<Pointer> pointer) const;
    Vec2 mouseShare(int x, int y) const;
    Vec2 toWorld(Vec2 share) const;

    const Window& window_;
    Application& application_;
    /// The pointers that are down. The index is the engine's finger number, so the first is always 0.
    std::vector<std::optional<Pointer>> fingers_;
    bool exposed_ = true;
};

}  // namespace engine
