#pragma once

#include "minigames/arrow_box/arrow_board.h"
#include "minigames/shared/idle_hand.h"
#include "minigames/shared/mini_game_screen.h"

namespace wembleton {

/// One level of the arrow box: the board, its buttons and the panel that follows a win.
class SwipeSquiral_Play : public MiniGameScreen {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    void addNamePanel();
    void addCornerButtons();
    /// The box that leads soonest to the stars.
    std::optional<HandMove> nextMove() const;
    void tapBox(int box);

    void celebrate();
    void Level_Complete();
    void showResultPanel();

    void leaveToLevel(int level, std::string placement);
    void replay();
    void playNext();

    /// The level on show. `CUR_LEVEL` moves on with the win, which may come after a tap on Replay.
    int level_ = 0;
    int tapCount_ = 0;
    ArrowBoard* board_ = nullptr;
    IdleHand* hand_ = nullptr;
    std::vector<Button*> cornerButtons_;
};

}  // namespace wembleton
