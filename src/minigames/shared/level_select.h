#pragma once

#include "engine/ui/scroll_view.h"
#include "minigames/shared/mini_game_screen.h"

namespace wembleton {

/// A mini-game's scrolling grid of numbered levels, which unlock in order. Levels count from 0.
class LevelSelect : public MiniGameScreen {
protected:
    /// What differs from game to game.
    struct Setup {
        int levelCount;
        const char* background;
        const char* headerLine;
        const char* lockedLevel;
        const char* openLevel;
        const char* backButton;
        /// Of the header line above the grid, and of the title above that line.
        float lineLift;
        float titleLift;
        /// What the host is told when the child goes back to the picker.
        const char* backPlacement;
    };

    explicit LevelSelect(const Setup& setup) : setup_(setup) {}

    /// Builds the screen with every level locked.
    void init() override;

    virtual void writeNumber(Node* button, const std::string& number) const = 0;
    /// Starts the level whose button was tapped.
    virtual void Go_Level(int level) = 0;

    /// Unlocks the levels up to and including `level`. None is ever locked again.
    void unlockThrough(int level);
    /// Brings that level's button into view.
    void scrollTo(int level);
    void scrollToEnd() { grid_->jumpToPercent(100); }

private:
    void addGrid();
    void addHeader();
    void choose(int level);
    void Home_Method();

    const Setup setup_;
    ScrollView* grid_ = nullptr;
    std::vector<Button*> buttons_;
    int unlockedCount_ = 0;
};

}  // namespace wembleton
