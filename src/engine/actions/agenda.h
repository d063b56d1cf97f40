#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

#include "engine/actions/action.h"

namespace engine {

/// The running actions and pending timers of one node.
///
/// Callbacks may start and stop anything, themselves included. So an entry that ends is only
/// marked, and is swept away when none of the node's callbacks is running.
class Agenda {
public:
    explicit Agenda(Node& node) : node_(node) {}

    void run(Action action, int tag);
    void stopActions();
    void stopActionsTagged(int tag);
    bool hasActionTagged(int tag) const;
    int actionCount() const;

    void scheduleOnce(std::string_view key, float delay, Callback callback);
    void scheduleEvery(std::string_view key, float period, Callback callback);
    void cancelTimer(std::string_view key);
    void cancelTimers();
    bool hasTimer(std::string_view key) const;

    void freeze();
    void thaw();

    bool isIdle() const { return actions_.empty() && timers_.empty(); }
    void stepActions();
    void stepTimers();

private:
    struct Running {
        Action action;
        Playback playback;
        int tag;
        /// What is started during a step waits for the next, wherever its node lies in the tree.
        std::uint64_t bornInStep;
        std::int64_t steps = 0;
    };

    struct Timer {
        std::string key;
        Callback callback;
        double period;
        bool repeats;
        std::uint64_t bornInStep;
        double waited = 0;
        bool ended = false;
    };

    void advance(Running& running);
    void advance(Timer& timer);
    void stop(Running& running);
    void sweep();

    Node& node_;
    std::list<Running> actions_;
    std::list<Timer> timers_;
    int loopDepth_ = 0;
    bool actionsFrozen_ = false;
    bool timersFrozen_ = false;
};

}  // namespace engine
