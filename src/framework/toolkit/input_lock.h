#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// Turns a node's touch listener off for a while: what a screen, a popup or a button does between a
/// tap and the end of what the tap set going. The timer runs on the owner, so it stands still with
/// it under a popup and ends with it.
class InputLock {
public:
    InputLock() = default;
    InputLock(Node* owner, TouchListener* listener) : owner_(owner), listener_(listener) {}

    void unlock() { listener_->enabled = true; }
    void lock() { listener_->enabled = false; }
    bool isLocked() const { return !listener_->enabled; }

    /// Ignores the finger for `seconds`, its lifting included. The latest call decides when that ends.
    void lockFor(float seconds) {
        lock();
        owner_->scheduleOnce(kUnlockTimer, seconds, [this] { unlock(); });
    }
    /// Ignores the finger until the next tick of a clock with that period, which goes on ticking for
    /// as long as the owner lives. So touch is back within one period, and often sooner.
    void lockUntilTick(float period) {
        lock();
        owner_->scheduleEvery(kTickTimer, period, [this] { unlock(); });
    }

private:
    static constexpr const char* kUnlockTimer = "EnableTouch";
    static constexpr const char* kTickTimer = "Touch_Enable";

    Node* owner_ = nullptr;
    TouchListener* listener_ = nullptr;
};

}  // namespace wembleton
