#pragma once

#include "screens/screen.h"

namespace wembleton {

class HomeTitle;

/// The home screen: the title over a poolside, with Play, Settings and the support bar.
class MainScreen : public Screen {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onBackKey() override;

private:
    void noteArrival();
    void addPlayButton();
    void startIdling();

    void pressSettings();
    void pressPlay();

    HomeTitle* title_ = nullptr;
    Sprite* playButton_ = nullptr;
    Sprite* settingsButton_ = nullptr;
};

}  // namespace wembleton
