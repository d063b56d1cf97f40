#pragma once

#include "screens/screen.h"

namespace wembleton {

class HomeTitle;

/// The home screen: the title over a poolside, with Play, Settings and the support bar.
class MainScreen : public Screen {
public:
    /// Replaces the running scene with a loading cover. Whoever calls it has to bring the next scene.
    static void Redirect();

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onBackKey() override;

private:
    void noteArrival();
    void addPlayButton();
    static void Start_Vocal();
    void IdelEffect();

    void pressSettings();
    void pressPlay();

    HomeTitle* title_ = nullptr;
    Sprite* playButton_ = nullptr;
    Sprite* settingsButton_ = nullptr;
};

}  // namespace wembleton
