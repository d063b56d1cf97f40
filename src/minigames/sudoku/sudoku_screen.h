#pragma once

#include "minigames/shared/idle_hand.h"
#include "minigames/shared/mini_game_screen.h"
#include "minigames/sudoku/grid_view.h"
#include "minigames/sudoku/number_pad.h"
#include "minigames/sudoku/sudoku_result.h"

namespace wembleton {

/// A new sudoku against a countdown, with an eraser and two helps that each cost a video.
class Sudoku : public MiniGameScreen {
public:
    static constexpr int kSecondsAllowed = 30 * 60;

    const sudoku::Rules& rules() const { return rules_; }

protected:
    void init() override;
    void update(float seconds) override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    enum class State {
        Playing,
        /// The result is a second away, and the countdown can no longer take the win.
        Solved,
        ShowingResult,
    };

    void addButtons(float top);
    Sprite* addVideoButton(const char* picture, Vec2 position);
    void addCountdown(float top);
    void printSudoku() const;

    bool isPressed(const Node* button) const;
    /// The cell that the chosen digit belongs in, else the key of a digit that is missing, or a wrong
    /// entry to rub out while erasing.
    std::optional<HandMove> nextMove() const;
    void touchPuzzle(Vec2 point);
    void askToLeave();
    void requestVideo(Node* button, const std::string& reward);
    void toggleEraser();
    void setErasing(bool erasing);
    void enterDigit(int cell);
    void MaintainSudoku(int cell) const;

    void showHint();
    void checkEntries();
    void finishIfSolved();
    void Timer_Update();
    void gameDone();
    void GameOver();
    void showResult(Sudoku_LevelComplete::Outcome outcome);

    sudoku::Rules rules_{sudoku::fillValues()};
    State state_ = State::Playing;
    /// The seconds that are left.
    int Sudoku_TimeCount = kSecondsAllowed;
    int entryCount_ = 0;
    bool isErasing_ = false;

    sudoku::GridView* grid_ = nullptr;
    sudoku::NumberPad* pad_ = nullptr;
    Label* timeLabel_ = nullptr;
    Sprite* backButton_ = nullptr;
    Sprite* helpButton_ = nullptr;
    Sprite* hintButton_ = nullptr;
    Sprite* checkButton_ = nullptr;
    Sprite* eraseButton_ = nullptr;
    IdleHand* hand_ = nullptr;
};

}  // namespace wembleton
