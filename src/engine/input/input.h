#pragma once

#include <map>
#include <vector>

#include "engine/input/listeners.h"
#include "engine/scene/node.h"

namespace engine {

/// The one way in for fingers, keys and tilt. Events wait for the next step, which hands them to
/// the listeners of the running scene. Frame thread only.
class Input {
public:
    /// Positions are in world coordinates and are clamped to the screen. A finger's moves within
    /// one step become one event.
    void touchDown(int finger, Vec2 position);
    void touchMove(int finger, Vec2 position);
    void touchUp(int finger);
    /// Lifts every finger, as when the window loses the focus.
    void cancelTouches();
    void releaseKey(int code);
    void tilt(Vec2 gravity);

    /// The switch for all dispatch, keys included.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class Director;

    struct Event {
        enum class Kind { Down, Move, Up, Cancel, Key, Tilt };

        Kind kind;
        int id = 0;  ///< The finger or the key code.
        Vec2 point = {};
    };

    /// A listener, with the node that keeps it alive.
    template <class L>
    struct Hearer {
        Ref<Node> node;
        L* listener;

        bool isAttached() const { return !listener->retired && node->isOnStage(); }
        bool canHear() const { return isAttached() && listener->enabled && !node->isPaused(); }
    };

    struct Finger {
        Touch touch;
        std::vector<Hearer<TouchListener>> claims;
        std::vector<Hearer<AllTouchesListener>> onlookers;  ///< None when the touch was swallowed.
    };

    /// The end of a touch on its way to a listener. It waits while the listener's node is paused.
    struct OwedEnd {
        Hearer<Listener> hearer;
        Callback pay;
    };

    template <class L>
    static std::vector<Hearer<L>> hearers();

    void dispatch();
    void beginTouch(int id, Vec2 position);
    void moveTouch(int id, Vec2 position);
    void endTouch(int id);
    template <class L>
    void owe(const Hearer<L>& hearer, Callback end);
    void payOwedEnds();
    void tellOnlookers(AllTouchesHandlers::Handler AllTouchesHandlers::*phase, const Finger& finger) const;
    template <class L, class Tell>
    void tellEach(const std::vector<Hearer<L>>& hearers, Tell tell) const;

    std::vector<Event> queue_;
    std::map<int, Finger> fingers_;
    std::vector<OwedEnd> owedEnds_;
    bool enabled_ = true;
};

Input& input();

}  // namespace engine
