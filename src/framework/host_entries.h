#pragma once

#include <string>

// What the host tells the game. Any thread may call these, at any time after the library is loaded:
// each hands its work to the next frame, where the screens notice the change by polling.
namespace wembleton::entries {

/// Unlocks the item of the last video request. The amount is only logged.
void getReward(int amount);
void FullAdClosedCallback();
void videoFailCallback();

/// Makes room for a banner; `percent` is a decimal number.
void ScaleMyView(const std::string& percent);
/// The inset at the top of the screen that nothing should be put in.
void GetNotchPixel(float inset);
void PauseView();
void ResumeView();
/// The only entry that answers, and so the only one that does not wait for the frame.
bool isSoundFIleExist(const std::string& file);

void getMorePath(const std::string& picture);
void isMoreAppShowFromService(bool shown);
void isshowFullAdAtLevelScreenFromService(bool shown);

/// A pack has been delivered into `folder`.
void AssetPackSearchPath(const std::string& folder);
void AssetPackState(const std::string& state);
void getDownloadPercentage(const std::string& percent);
void downLoadCancelCallback(bool cancelled);

}  // namespace wembleton::entries
