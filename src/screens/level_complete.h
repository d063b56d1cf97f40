#pragma once

#include "framework/popup.h"

namespace wembleton {

/// Ends every treat level: reports it, and offers the level list, a replay and the next level. It
/// pauses nothing, and stays until its scene goes.
class LevelCompleteScreen : public Popup {
public:
    /// Its z on the level's last view.
    static constexpr int kZ = 1000000;

    /// A popup that is due on such a view stays away: it would lie beneath this one and freeze it.
    static bool isOn(const Node* view);

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onDiscard() override;

private:
    void CreatePopup();
    void choose(Sprite* button);
    void goToLevelList(bool hidesSmallAd);
    void replay();
    void goOn();
    void openLevel(int position);

    Sprite* levelsButton_ = nullptr;
    Sprite* replayButton_ = nullptr;
    /// Null after the last level.
    Sprite* nextButton_ = nullptr;
    /// From then on the popup ignores touches, but still keeps them from the level beneath.
    bool hasChosen_ = false;
};

}  // namespace wembleton
