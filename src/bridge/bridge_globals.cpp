/*
 * Defines state that the bridge shares, with a reset that repeats each starting value, so a
 * changed initializer has to be changed in resetBridgeGlobals as well.
 */
#include "bridge/bridge_globals.h"

namespace wembleton {

int DW_Percentage = 0;
bool isDownloadCancel = false;
std::string AssetPackState;
std::string MoreAppPath;
bool isMoreAppShowFromService = false;
bool isshowFullAdAtLevelScreenFromService = false;
bool isAppUpdateSetUp = false;

void resetBridgeGlobals() {
    DW_Percentage = 0;
    isDownloadCancel = false;
    AssetPackState.clear();
    MoreAppPath.clear();
    isMoreAppShowFromService = false;
    isshowFullAdAtLevelScreenFromService = false;
    isAppUpdateSetUp = false;
}

}  // namespace wembleton
