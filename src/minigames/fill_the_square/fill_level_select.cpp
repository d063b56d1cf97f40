/*
 * Lists the levels of fill the square and opens the one tapped. The scene stays alive under the
 * play screen, so progress is shown once when it is built and again on each return, with
 * isCovered_ telling the two apart.
 */
#include "minigames/fill_the_square/fill_level_select.h"

#include "minigames/fill_the_square/fill_levels.h"
#include "minigames/fill_the_square/fill_play.h"

namespace wembleton {

FTS_LS::FTS_LS()
    : LevelSelect({
          .levelCount = fill::kLevelCount,
          .background = "FTS_bg.png",
          .headerLine = "FTS_LSLine.png",
          .lockedLevel = "FTS_LSLock.png",
          .openLevel = "FTS_Level_BTN.png",
          .backButton = "FTS_btn_back.png",
          .lineLift = 7,
          .titleLift = 70,
          .backPlacement = "FTS_LSBack",
      }) {}

void FTS_LS::init() {
    LevelSelect::init();
    showProgress();
}

void FTS_LS::onEnter() {
    // Reads and clears the flag in one go. The first entry finds it false, as init() has already
    // shown the progress.
    if (!std::exchange(isCovered_, false)) return;
    // This scene has kept its in-house ads, although the scenes above it cleared the flag.
    keys::IsLocalAdsCreated.set(true);
    showProgress();
}

void FTS_LS::showProgress() {
    // Buttons count from 0, so 7 completed levels give index 7, which is level 8.
    const int nextLevel = fill::highestCompletedLevel();
    unlockThrough(nextLevel);
    scrollTo(nextLevel);
}

void FTS_LS::writeNumber(Node* button, const std::string& number) const {
    createVerbatimLabel(button, number, 70, {88, 70}, button->size().center() + Vec2{0, 3})
        ->setOutline({0, 90, 176}, 2);
}

void FTS_LS::Go_Level(int level) {
    fill::selectLevel(level + 1);
    isCovered_ = true;
    director().push(createScene<FTSPlayarea>());
}

}  // namespace wembleton
