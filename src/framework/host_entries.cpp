/*
 * Carries calls from the host into the game by posting jobs to the frame thread, which write the
 * globals that screens poll. Arguments are parsed or bounded first and then captured by value,
 * since the caller's strings may be gone when a job runs. The sound file query answers directly on
 * the calling thread, and a failed video is only logged.
 */
#include "framework/host_entries.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/clock.h"
#include "engine/storage/files.h"
#include "framework/folder_copy.h"
#include "framework/globals.h"
#include "host/demo_class.h"
#include "host/host_globals.h"
#include "host/stored_keys.h"

namespace wembleton::entries {
namespace {

constexpr float kLargestNotch = 100;

/// Reads as `atoi` does, but a number that is too large stops at the ends of an int.
int leadingInt(const std::string& text) {
    // Text without a leading number gives 0, and "45.9" gives 45. `strtoll` saturates at its own
    // limits, so "3000000000" reaches the clamp intact and becomes 2147483647.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

template <class T>
void setOnFrameThread(T& global, T value) {
    // The job holds a reference, so `global` must outlive it; pass only variables of static
    // lifetime.
    director().post([&global, value = std::move(value)] { global = value; });
}

}  // namespace

void getReward(int amount) {
    director().post([amount] {
        // A video was shown all the same, so praise keeps its distance from it. Without a request
        // there is no item to unlock.
        const std::string item = keys::TempItem.get();
        // The stored text is itself the name of another key, and that key is what gets set.
        if (!item.empty()) NamedKey<bool>(item).set(true);
        logDebug("Reward getReward : %d", amount);
        GreateJobTime = wallSeconds();
    });
}

void FullAdClosedCallback() {
    director().post([] { GreateJobTime = wallSeconds(); });
}

void videoFailCallback() {
    logDebug("Reward Video Fail Callback");
}

void ScaleMyView(const std::string& percent) {
    director().post([scale = leadingInt(percent)] {
        // Set before the call below, in the same job, so the new scale is in place when the views
        // are scaled.
        ScalePixels = static_cast<float>(scale);
        demoClass::ScaleMyView_Global();
    });
}

void GetNotchPixel(float inset) {
    // An inset of 60 stays 60, 140 becomes 100 and -5 becomes 0.
    const float usable = inset > 0 ? std::min(inset, kLargestNotch) : 0;  // A NaN is not above 0.
    logDebug("SafeInsetTop===>%f", usable);
    setOnFrameThread(NotchPixel, usable);
}

void PauseView() {
    director().post([] { director().pause(); });
}

void ResumeView() {
    director().post([] { director().resume(); });
}

bool isSoundFIleExist(const std::string& file) {
    return files().exists(file);
}

void getMorePath(const std::string& picture) {
    logDebug("MoreAppBTNImgPath : %s", picture.c_str());
    logDebug("img Path 1");
    setOnFrameThread(MoreAppPath, picture);
}

void isMoreAppShowFromService(bool shown) {
    // The namespace is spelled out because this function hides the global of the same name.
    setOnFrameThread(wembleton::isMoreAppShowFromService, shown);
}

void isshowFullAdAtLevelScreenFromService(bool shown) {
    setOnFrameThread(wembleton::isshowFullAdAtLevelScreenFromService, shown);
}

void AssetPackSearchPath(const std::string& folder) {
    logDebug("Assetpack Cpp 1.0 %s", folder.c_str());
    director().post([folder] {
        files().addSearchPath(folder);
        const std::string writable = files().writableFolder();
        // Without a writable folder the pack is still found through the search path added above.
        if (writable.empty()) return;
        copyDirectory(folder, writable);
        files().addSearchPath(writable);
    });
}

void AssetPackState(const std::string& state) {
    logDebug("Assetpack Cpp 1.0 %s", state.c_str());
    setOnFrameThread(wembleton::AssetPackState, state);
}

void getDownloadPercentage(const std::string& percent) {
    setOnFrameThread(DW_Percentage, leadingInt(percent));
}

void downLoadCancelCallback(bool cancelled) {
    setOnFrameThread(isDownloadCancel, cancelled);
}

}  // namespace wembleton::entries
