#pragma once

#include "minigames/dots_and_boxes/board_view.h"
#include "minigames/dots_and_boxes/scoreboard.h"
#include "minigames/shared/idle_hand.h"
#include "minigames/shared/mini_game_screen.h"

namespace wembleton {

/// A game of dots and boxes, in either mode.
class DotsScreen : public MiniGameScreen {
public:
    /// Replaces the running scene with a new game.
    static void start(dots::Mode mode);

    const dots::Rules& rules() const { return rules_; }

protected:
    explicit DotsScreen(dots::Mode mode);

    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    bool isAgainstComputer() const { return mode_ == dots::Mode::AgainstComputer; }
    bool isComputersTurn() const;

    void showHelp();
    void setButtonsVisible(bool visible);
    void goBack();

    /// An edge that wins a box, else one that gives none away, else any.
    std::optional<HandMove> nextMove() const;
    void drawTappedEdge(Vec2 point);
    void showMove(const dots::Move& move);
    void scheduleComputer();
    void Computer_Player();
    void endGame();
    void NavigationCompleteScreen();

    const dots::Mode mode_;
    dots::Rules rules_;
    dots::BoardView* board_ = nullptr;
    dots::Scoreboard* scoreboard_ = nullptr;
    Sprite* backButton_ = nullptr;
    Sprite* helpButton_ = nullptr;
    IdleHand* hand_ = nullptr;
    int edgesTapped_ = 0;
    bool hasEnded_ = false;
    bool isLeaving_ = false;
};

// The host knows the two modes by these names.

/// The child against the computer.
class CTD_One_Player : public DotsScreen {
public:
    CTD_One_Player() : DotsScreen(dots::Mode::AgainstComputer) {}
};

/// Two children on one device.
class CTD_Two_Player : public DotsScreen {
public:
    CTD_Two_Player() : DotsScreen(dots::Mode::TwoPlayers) {}
};

}  // namespace wembleton
