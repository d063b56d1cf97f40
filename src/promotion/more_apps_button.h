#pragma once

#include "framework/prelude.h"
#include "framework/toolkit/input_lock.h"

namespace wembleton {

/// A button whose picture the host downloads, and whose taps go to the host. The button starts parked,
/// and no screen carries one at present.
class MoreAppBTNCommon : public Layer {
public:
    void EnableTouch() { touchLock_.unlock(); }
    void DisableTouch() { touchLock_.lock(); }
    /// Ignores the finger for a while. The latest lock decides when that ends.
    void Touch_Method(float seconds) { touchLock_.lockFor(seconds); }

protected:
    void init() override;
    void update(float seconds) override;

private:
    bool onTouchesBegan(const Touch& touch);
    void onTouchesEnded(const Touch& touch);

    TouchListener* listener_ = nullptr;
    InputLock touchLock_;
    Sprite* button_ = nullptr;
};

}  // namespace wembleton
