#pragma once

#include "framework/popup.h"
#include "screens/level_chooser.h"

namespace engine {
class ScrollView;
}

namespace wembleton {

class ParticleSetup;

/// Asks whether to leave, under a strip of all the levels to go to instead. Yes leads one screen
/// back: from a level to the list, from the list home, and from there out of the game.
class ExitPopup : public Popup, public LevelChooser {
public:
    ExitPopup() : LevelChooser(this) {}

    /// For inside a level, once the popup has been added: pauses the level and scrolls to it.
    void PauseMethod();

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onDiscard() override;

    Node* pressGuard() const override { return dimmer_; }
    void acknowledgePress(LevelThumbnail* thumbnail) override;
    void celebrateUnlock(LevelThumbnail* thumbnail) override;
    void openPager() override;

private:
    void addQuestion();
    void addStrip();
    float percentOfLastLevel() const;
    void answer(Sprite* button, float wait, Callback act);
    void leave();
    void close();

    Sprite* yesButton_ = nullptr;
    Sprite* noButton_ = nullptr;
    ScrollView* strip_ = nullptr;
    ParticleSetup* celebration_ = nullptr;
    /// From then on the popup ignores touches, but still keeps them from the screen beneath.
    bool isAnswered_ = false;
};

}  // namespace wembleton
