#pragma once

#include "framework/popup.h"

namespace wembleton {

/// Seconds as "00:30:00".
std::string clockText(int seconds);

/// Covers a sudoku that is solved or out of time, and offers a new one.
class Sudoku_LevelComplete : public Popup {
public:
    enum class Outcome { Won, TimeOver };

    Sudoku_LevelComplete(Outcome outcome, int secondsLeft)
        : Sudoku_POPUP_IS(outcome), Sudoku_TimeCount(secondsLeft) {}

protected:
    void init() override;

private:
    void addCard();
    void showWin();
    void showTimeOver();
    void addTitle(const char* english);
    void addTimeLeft();
    void addRockingPicture(const char* picture, Vec2 position);
    template <class Next>
    void addWayTo(const char* picture, Vec2 position);

    const Outcome Sudoku_POPUP_IS;
    /// The seconds that were left.
    const int Sudoku_TimeCount;
};

}  // namespace wembleton
