/*
 * Takes a press on a level thumbnail to the video request, the pack download or the how-to pager.
 * The reward for a video comes back through unlockSelected(), whose popup can repeat the press,
 * now on an open level.
 */
#include "screens/level_chooser.h"

#include "framework/toolkit.h"
#include "screens/level_catalogue.h"
#include "screens/unlock_popup.h"

namespace wembleton {
namespace {

constexpr float kSecondsBetweenChoices = 1;

}  // namespace

LevelThumbnail* LevelChooser::addThumbnail(Node* parent, int position) {
    auto* thumbnail = parent->add<LevelThumbnail>(position);
    thumbnail->onClick([this, thumbnail] { ThumbPressed(thumbnail); });
    return thumbnail;
}

void LevelChooser::ThumbPressed(LevelThumbnail* thumbnail) {
    if (hasOpenedPager_ || pressGuard()->isBusy()) return;
    TapSound();
    acknowledgePress(thumbnail);
    // Set before the video request, because unlockSelected() celebrates whatever is selected when
    // the reward comes.
    selected_ = thumbnail;

    const int position = thumbnail->listPosition();
    if (thumbnail->isLocked()) return requestLevelVideo(owner_, position, [this] { unlockSelected(); });

    // A reward that came now would be celebrated on top of another level's pager.
    stopWatchingForLevelVideo(owner_);
    // Occupies the guard before the packs are checked, so presses are spaced out even when the
    // level cannot start.
    pressGuard()->run(delay(kSecondsBetweenChoices));
    if (!fetchLevelPacks(owner_, position)) return;
    chooseLevel(position);
    // Set only once the packs are there; after a failed fetch the player can press again.
    hasOpenedPager_ = true;
    openPager();
}

void LevelChooser::pressSelectedThumbAgain() {
    if (selected_) ThumbPressed(selected_);
}

void LevelChooser::unlockSelected() {
    keys::WatchAdDone.set(true);
    celebrateUnlock(selected_);
    selected_->showUnlocked();
    UnlockLevelPopup::showOn(owner_, selected_->listPosition(), [this] { pressSelectedThumbAgain(); });
}

}  // namespace wembleton
