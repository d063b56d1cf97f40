/*
 * Holds the one copy of the values that the host reports, with starting values that
 * `resetHostGlobals` must mirror.
 */
#include "host/host_globals.h"

namespace wembleton {

int DW_Percentage = 0;
bool isDownloadCancel = false;
std::string AssetPackState;
std::string MoreAppPath;
bool isMoreAppShowFromService = false;
bool isshowFullAdAtLevelScreenFromService = false;
bool isAppUpdateSetUp = false;
float ScalePixels = kFullHeightPercent;

// A new global needs a line here too, or its old value outlives the reset.
void resetHostGlobals() {
    DW_Percentage = 0;
    isDownloadCancel = false;
    AssetPackState.clear();
    MoreAppPath.clear();
    isMoreAppShowFromService = false;
    isshowFullAdAtLevelScreenFromService = false;
    isAppUpdateSetUp = false;
    ScalePixels = kFullHeightPercent;
}

}  // namespace wembleton
