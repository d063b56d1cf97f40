#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// Turns a node's touch listener off for a while: what a screen, a popup or a button does between a
/// tap and the end of what the tap set going. The timer runs on the owner, so it stands still with
/// it under a popup and ends with it. Without a listener, the lock holds all input, the back key and
/// every popup included.
class InputLock {
public:
    InputLock() = default;
    InputLock(Node* owner, TouchListener* listener) : owner_(owner), listener_(listener) {}
    explicit InputLock(Node* owner) : owner_(owner) {}

    void unlock() { setEnabled(true); }
    void lock() { setEnabled(false); }
    bool isLocked() const { return listener_ ? !listener_->enabled : !input().isEnabled(); }

    /// Ignores the finger for `seconds`, its lifting included. The latest call decides when that ends.
    void lockFor(float seconds) {
        lock();
        owner_->scheduleOnce(listener_ ? kUnlockTimer : kInputUnlockTimer, seconds, [this] { unlock(); });
    }
    /// Ignores the finger until the next tick of a clock with that period, which goes on ticking for
    /// as long as the owner lives. So touch is back within one period, and often sooner.
    void lockUntilTick(float period) {
        lock();
        owner_->scheduleEvery(kTickTimer, period, [this] { unlock(); });
    }

private:
    void setEnabled(bool enabled) {
        if (listener_) {
            listener_->enabled = enabled;
        } else {
            input().setEnabled(enabled);
        }
    }

    static constexpr const char* kUnlockTimer = "EnableTouch";
    static constexpr const char* kTickTimer = "Touch_Enable";
    /// A screen may hold a lock of each kind, and neither may end the other.
    static constexpr const char* kInputUnlockTimer = "EnableInput";

    Node* owner_ = nullptr;
    TouchListener* listener_ = nullptr;
};

}  // namespace wembleton
