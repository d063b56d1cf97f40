#pragma once

#include "minigames/fill_the_square/fill_rules.h"
#include "minigames/shared/idle_hand.h"
#include "minigames/shared/mini_game_screen.h"

namespace wembleton {

/// The board of one fill-the-square level, on which the child draws the path.
class FTSPlayarea : public MiniGameScreen {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    /// What one step of the path adds to the picture: its cell, and the link to the cell before.
    struct Stroke {
        Sprite* cell;
        Sprite* link;
    };

    void addHeader();
    void addBoard();
    Vec2 centerOf(fill::Cell cell) const;
    std::optional<fill::Cell> cellAt(Vec2 point) const;

    void grabPath(Vec2 point);
    void drawLastStep();
    void eraseLostSteps();
    /// A drag from the path's end to the next cell of a cover, or from the last cell that leads to one.
    std::optional<HandMove> nextMove();
    void openVictoryScreen();
    static void Redirect();

    std::optional<fill::Path> path_;
    /// One for each cell of the path. The first has no link.
    std::vector<Stroke> strokes_;
    float firstColumnX_ = 0;
    Size cellSize_;
    bool isDrawing_ = false;
    IdleHand* hand_ = nullptr;
    /// The search is done again only when the path has changed.
    std::vector<fill::Cell> searchedPath_;
    std::optional<HandMove> foundMove_;
    Sprite* backButton_ = nullptr;
    Sprite* helpButton_ = nullptr;
};

}  // namespace wembleton
