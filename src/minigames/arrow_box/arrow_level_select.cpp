/*
 * Sets up the level list's look and connects it to the saved progress. `init` loads the furthest
 * open level into `LEVEL_STORE` and unlocks up to it, and a chosen level travels to the play
 * screen in the global `CUR_LEVEL`. Levels count from 0 here.
 */
#include "minigames/arrow_box/arrow_level_select.h"

#include <algorithm>

#include "minigames/arrow_box/arrow_play.h"
#include "minigames/minigame_globals.h"

namespace wembleton {

SwipeSquiral_LS::SwipeSquiral_LS()
    : LevelSelect({
          .levelCount = arrow::TOTAL_LEVEL,
          .background = "Swipe_BG.png",
          .headerLine = "Swipe_LSLine.png",
          .lockedLevel = "Swipe_Level_Lock.png",
          .openLevel = "Swipe_Level_BTN.png",
          .backButton = "Swipe_Back_BTN.png",
          .lineLift = 30,
          .titleLift = 50,
          .backPlacement = "SwipeSquiral_LSBack",
      }) {}

void SwipeSquiral_LS::init() {
    LevelSelect::init();
    // Runs once per saved store: it writes the starting level, so that the read below finds a
    // value. Later visits skip it and keep the player's progress.
    if (!keys::OneTimeLoad.get()) {
        keys::OneTimeLoad.write(true);
        keys::Level_Store.set(LEVEL_STORE);
    }

    constexpr int kLastLevel = arrow::TOTAL_LEVEL - 1;
    // Forces a saved value into the range of real levels. With 40 levels, a stored 57 becomes 39
    // and a negative one 0.
    LEVEL_STORE = std::clamp(keys::Level_Store.get(), 0, kLastLevel);
    unlockThrough(LEVEL_STORE);
    if (LEVEL_STORE == kLastLevel) scrollToEnd();
}

void SwipeSquiral_LS::writeNumber(Node* button, const std::string& number) const {
    createVerbatimLabel(button, number, 75, {95, 75}, button->size().center() + Vec2{0, 5}, {162, 107, 24})
        ->setShadow({147, 84, 16}, {0, 2});
}

void SwipeSquiral_LS::Go_Level(int level) {
    // Must be set before the scene changes, because the play screen reads it in its `init`.
    CUR_LEVEL = level;
    replaceScene<SwipeSquiral_Play>();
}

}  // namespace wembleton
