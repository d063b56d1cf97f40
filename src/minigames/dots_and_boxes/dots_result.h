#pragma once

#include "minigames/dots_and_boxes/dots_mode.h"
#include "minigames/shared/mini_game_screen.h"

namespace wembleton {

/// Tells who won a game of dots and boxes, and offers another of the same mode.
class CTD_LevelComplete : public MiniGameScreen {
public:
    explicit CTD_LevelComplete(dots::Mode mode = dots::Mode::AgainstComputer,
                               std::optional<dots::Side> leader = dots::Side::First)
        : Player_Check(mode), winner(leader) {}

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void addPanel();
    /// The fanfare and the confetti. The opening lock decides when touches count.
    void setTouchOn();
    void leaveWith(Sprite* button, Callback arrive);

    /// The mode of the game that has ended.
    const dots::Mode Player_Check;
    /// None is a tie.
    const std::optional<dots::Side> winner;
    Sprite* replayButton_ = nullptr;
    Sprite* menuButton_ = nullptr;
};

}  // namespace wembleton
