#pragma once

#include "minigames/shared/mini_game_screen.h"

namespace wembleton {

/// Follows a won fill-the-square board: records it and offers the next one, the same one or the list.
class FTSGameOverScreen : public MiniGameScreen {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void addCongratulations(int completedLevel);
    void playNext();
    void playAgain();
    void goToMenu();
    void leaveFrom(Node* button, Callback arrive);

    /// Null after the last level.
    Sprite* nextButton_ = nullptr;
    Sprite* againButton_ = nullptr;
    Sprite* menuButton_ = nullptr;
};

}  // namespace wembleton
