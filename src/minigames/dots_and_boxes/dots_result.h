#pragma once

#include "minigames/dots_and_boxes/dots_mode.h"
#include "minigames/shared/mini_game_screen.h"

namespace wembleton {

/// Tells who won a game of dots and boxes, and offers another of the same mode.
class CTD_LevelComplete : public MiniGameScreen {
public:
    /// No winner is a tie.
    explicit CTD_LevelComplete(dots::Mode mode = dots::Mode::AgainstComputer,
                               std::optional<dots::Side> winner = dots::Side::First)
        : mode_(mode), winner_(winner) {}

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void addPanel();
    void celebrate();
    void leaveWith(Sprite* button, Callback arrive);

    const dots::Mode mode_;
    const std::optional<dots::Side> winner_;
    Sprite* replayButton_ = nullptr;
    Sprite* menuButton_ = nullptr;
};

}  // namespace wembleton
