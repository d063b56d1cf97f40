#pragma once

// The treat levels as the player meets them: in play order, some behind a rewarded video, some in an
// asset pack. A `position` is a place in that order, counted from 0.

#include <optional>

#include "framework/prelude.h"

namespace wembleton {

int levelCount();
/// The English name; "" for a position outside the list.
std::string levelNameAt(int position);

/// Until the lock table has been read, only a video opens a level.
bool isLevelOpen(int position);
/// The level that the balloon offers. It offers none until the lock table has been read.
std::optional<int> firstLockedLevel();

/// Asks the host for the level's video. `owner` then watches for the reward, in place of any that it
/// was watching for. When it comes, the level is marked as new and `unlocked` is called.
void requestLevelVideo(Node* owner, int position, Callback unlocked, const std::string& mode = {});
void stopWatchingForLevelVideo(Node* owner);

/// The packs that deliver the level and are not on the device.
std::vector<std::string> missingPacksOfLevel(int position);
/// Whether the level can start now. If it cannot, a popup on `owner` sees to the download.
bool fetchLevelPacks(Node* owner, int position);

/// Makes it the level that the how-to pager shows and the dispatcher starts.
void chooseLevel(int position);

}  // namespace wembleton
