#pragma once

#include "minigames/shared/mini_game_screen.h"

namespace wembleton {

/// The picker: a tile for each mini-game, and the way back to the level list.
class MiniGameLS : public MiniGameScreen {
protected:
    void init() override;
    void onTouchesEnded(Vec2 point) override;

private:
    /// The title, the tiles and the back button.
    void HW1CreatePopup();
    void addTiles();
    void MainThumbTouched(const Callback& openGame);
    void goBack();

    Sprite* backButton_ = nullptr;
};

}  // namespace wembleton
