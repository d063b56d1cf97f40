#pragma once

#include "minigames/dots_and_boxes/dots_mode.h"
#include "minigames/shared/mini_game_screen.h"

namespace wembleton {

/// The first screen of dots and boxes: against the computer, or two players?
class CTD_ChoosePlayerType : public MiniGameScreen {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    /// Heights count from the middle of the panel. Answers the row's label, which is what has to be tapped.
    Label* addRow(const char* english, const char* icon, float boxY, float iconY, float labelY);
    void choose(Label* choice, dots::Mode mode);
    static void navigate_To_Next_Screen(dots::Mode mode);

    Label* onePlayer_ = nullptr;
    Label* twoPlayers_ = nullptr;
    Sprite* backButton_ = nullptr;
};

}  // namespace wembleton
