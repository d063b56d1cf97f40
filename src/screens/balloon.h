#pragma once

#include <functional>

#include "framework/prelude.h"

namespace wembleton {

/// The teddy that floats across a level and offers a rewarded video for the first locked level.
/// It stays away while no level is locked, the device is offline or the host wants none.
class Balloon : public Button {
public:
    /// `unlocked` hears of the granted level's place in the list, from 0.
    explicit Balloon(std::function<void(int position)> unlocked) : unlocked_(std::move(unlocked)) {}

protected:
    void init() override;

private:
    /// Sets out for the first level that is locked now, after a wait.
    void AfterViewUnlock();
    void offerVideo();
    void deliver(int position);
    void BallonRemove();

    std::function<void(int position)> unlocked_;
};

}  // namespace wembleton
