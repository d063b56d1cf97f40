/*
 * Defines the values that outlive a single screen; the reset repeats their starting values, so
 * change both together.
 */
#include "minigames/minigame_globals.h"

namespace wembleton {

int FTSWhichLavel = 1;
int FTSWhichSubLavel = 1;
int FTSWhichLevelSeq = 1;

int CUR_LEVEL = 0;
int LEVEL_STORE = 0;
int MemoryLevel = 1;

void resetMiniGameGlobals() {
    FTSWhichLavel = 1;
    FTSWhichSubLavel = 1;
    FTSWhichLevelSeq = 1;

    CUR_LEVEL = 0;
    LEVEL_STORE = 0;
    MemoryLevel = 1;
}

}  // namespace wembleton
