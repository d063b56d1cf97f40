/*
 * Defines the slushy level's shared state, whose starting values resetSlushyGlobals repeats, so
 * change both together.
 */
#include "levels/slushy_icecandy/slushy/slushy_globals.h"

namespace wembleton {

int PanelNumer = 0;
int Selected_Glass = 1;
int HowManyLevelPlayed = 0;
SlushyPhotos slushyPhotos;

void resetSlushyGlobals() {
    PanelNumer = 0;
    Selected_Glass = 1;
    HowManyLevelPlayed = 0;
    slushyPhotos = {};
}

}  // namespace wembleton
