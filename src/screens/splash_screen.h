#pragma once

#include "screens/screen.h"

namespace wembleton {

/// The first screen of every launch. It holds the game back until the host has reported on its ads, or
/// has had its time, and then shows a Start button or goes straight to the story.
class SplashScreen : public Screen {
protected:
    void init() override;
    void update(float seconds) override;
    void onTouchesBegan(Vec2 point) override;

private:
    void addTitle();
    void addSpinnerAndStartButton();

    void onAdsOverdue();
    void showAppOpenAd();
    /// Ends the wait, and with it whatever this layer had pending; `next` follows after `seconds`.
    void openGate(float seconds, Callback next);
    void offerStart();

    void pressStart();
    void coverAndGoOn();

    Node* spinner_ = nullptr;
    Node* startButton_ = nullptr;
    bool hasWaitedEnough_ = false;
    bool isAppOpenAdDone_ = false;
};

}  // namespace wembleton
