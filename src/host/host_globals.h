#pragma once

// What the host has reported. Frame thread only.

#include <string>

namespace wembleton {

/// The progress of the asset-pack download, in percent.
extern int DW_Percentage;
extern bool isDownloadCancel;
extern std::string AssetPackState;

/// The picture of the more-apps button, and whether to show that button.
extern std::string MoreAppPath;
extern bool isMoreAppShowFromService;
extern bool isshowFullAdAtLevelScreenFromService;

extern bool isAppUpdateSetUp;

/// The height that a banner leaves to the game, in percent: all of it until the host says otherwise.
extern float ScalePixels;
inline constexpr float kFullHeightPercent = 100;

/// Gives everything above the value it has in a new process.
void resetHostGlobals();

}  // namespace wembleton
