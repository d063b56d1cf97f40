/*
 * Answers which level stands at a position, whether it is open and whether its asset packs are on
 * the device, and records the player's choice. Nearly all of it is read afresh from stored keys,
 * host calls and the global level tables, so nothing is cached here. A locked level goes through
 * requestLevelVideo(), an open one through fetchLevelPacks() and then chooseLevel().
 */
#include "screens/level_catalogue.h"

#include <algorithm>

#include "framework/globals.h"
#include "framework/level_order.h"
#include "host/demo_class.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

constexpr const char* kVideoPoll = "WatchAdCallback";

bool isUnlockedByVideo(int position) {
    return demoClass::isItemUnlock(keys::WatchAd(position).name());
}

void reportUnavailable(const std::string& pack) {
    demoClass::sendBBEvent("AssetPack", {"PackName", "Error"},
                           std::vector<std::string>{pack, "Not Available"});
    keys::AssetPackDownload(pack).set(false);
}

}  // namespace

int levelCount() {
    return static_cast<int>(GetLevelName().size());
}

std::string levelNameAt(int position) {
    const std::vector<std::string> names = GetLevelName();
    if (position < 0 || position >= std::ssize(ViewSequence)) return {};
    // ViewSequence holds numbers counted from 1: an entry of 5 gives names[4], and an entry of 0
    // gives "".
    const int index = ViewSequence[position] - 1;
    return index >= 0 && index < std::ssize(names) ? names[index] : "";
}

bool isLevelOpen(int position) {
    // The two keys count differently: position 0 asks WatchAd(0) but IsVideoForLevel(1).
    return isUnlockedByVideo(position) ||
           (IsLevelVideoJsonParsed && !keys::IsVideoForLevel(position + 1).get());
}

std::optional<int> firstLockedLevel() {
    if (!IsLevelVideoJsonParsed) return std::nullopt;
    for (int position = 0; position < std::ssize(ViewSequence); ++position) {
        if (!isLevelOpen(position)) return position;
    }
    return std::nullopt;
}

void requestLevelVideo(Node* owner, int position, Callback unlocked, const std::string& mode) {
    demoClass::showVideoAd(keys::WatchAd(position).name(), mode);
    // The timer has one name per owner, so the poll for an earlier level is dropped and only the
    // latest request can be rewarded.
    stopWatchingForLevelVideo(owner);
    owner->scheduleEvery(kVideoPoll, 0, [owner, position, unlocked = std::move(unlocked)] {
        if (!isUnlockedByVideo(position)) return;
        // Stops before calling `unlocked`, since the reward stays set and the next tick would
        // report it again.
        stopWatchingForLevelVideo(owner);
        keys::LevelNewTagAt(position).set(true);
        unlocked();
    });
}

void stopWatchingForLevelVideo(Node* owner) {
    owner->cancelTimer(kVideoPoll);
}

std::vector<std::string> missingPacksOfLevel(int position) {
    const std::string name = levelNameAt(position);
    std::vector<std::string> missing;
    // The two lists are paired by index. With 5 packs and 4 level lists only the first 4 are
    // checked.
    for (std::size_t index = 0; index < std::min(AssetPackNameList.size(), LvlNMMarrowdene.size()); ++index) {
        const std::string& pack = AssetPackNameList[index];
        const bool deliversLevel = std::ranges::count(LvlNMMarrowdene[index], name) > 0;
        if (deliversLevel && !demoClass::isCheckAssetsDownloaded(pack)) missing.push_back(pack);
    }
    return missing;
}

bool fetchLevelPacks(Node* owner, int position) {
    if (!keys::IsAssetPackEnable.get()) return true;
    const std::string name = levelNameAt(position);
    logDebug("AssetPack LeveName===%s", name.c_str());
    if (name.empty()) return false;

    const std::vector<std::string> missing = missingPacksOfLevel(position);
    if (missing.empty()) return true;
    // any_of stops at the first pack for which the host call returns true, so the packs after it
    // wait for a later press. Only if it returns false for all of them is the last one reported.
    // Either way the level cannot start yet.
    const bool isSeenTo = std::ranges::any_of(missing, [owner](const std::string& pack) {
        return demoClass::DownloadSingleAssetPack(owner, pack, 0);
    });
    if (!isSeenTo) reportUnavailable(missing.back());
    return false;
}

void chooseLevel(int position) {
    // Position 4 becomes level 5 here and in LevelForReplay, while the "new" tag is still kept
    // under 4.
    LevelSelection = position + 1;
    isLevelStartTimeSet = false;
    keys::GreatJobShowCount.set(0);
    keys::LevelNewTagAt(position).set(false);
    keys::LevelForReplay.set(LevelSelection);
}

}  // namespace wembleton
