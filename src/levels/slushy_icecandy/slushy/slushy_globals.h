#pragma once

#include <string>

namespace wembleton {

/// 1 the glass, 2 the machine, 3 the decoration.
extern int PanelNumer;
/// 1 to 5.
extern int Selected_Glass;
/// Slushies drunk since the launch.
extern int HowManyLevelPlayed;

/// The paths of the photos from which the drinking scene rebuilds the glass. One that could not be
/// written is "", so that no file of an earlier play takes its place.
struct SlushyPhotos {
    std::string straw;
    std::string slush;
    std::string stickers;
};
extern SlushyPhotos slushyPhotos;

void resetSlushyGlobals();

}  // namespace wembleton
