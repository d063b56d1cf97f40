#pragma once

// What the whole game shares for the life of the process. Frame thread only.

#include <array>
#include <map>
#include <memory>

#include "framework/prelude.h"

namespace engine {
class Property;
struct ParticleDefinition;
struct SkeletonData;
}  // namespace engine

namespace wembleton {

// Layout

/// The design canvas, on which every layout is written.
inline constexpr float IPAD_WIDTH = 768;
inline constexpr float IPAD_HEIGHT = 1024;
inline constexpr Vec2 kCanvasCenter{IPAD_WIDTH / 2, IPAD_HEIGHT / 2};

/// The canvas, widened or heightened to the device's shape at launch.
extern float IPAD_WIDTH1;
extern float IPAD_HEIGHT1;
/// The margins that centre the canvas in that size.
extern float WidthAdjust;
extern float HeightAdjust;
/// The top safe inset that the host reports, 0 to 100.
extern float NotchPixel;

/// Where a screen's layer goes, so that its canvas lies in the middle of the device.
inline Vec2 canvasOrigin() {
    return {WidthAdjust, HeightAdjust};
}

// Language and sound

/// The row of the translation table; 0 is English.
extern int LanguageID;
/// The translation table; null before the launch.
extern std::shared_ptr<const Property> towerPositions;
/// The font of translated labels in every row but 0.
inline constexpr const char* SystemFontName = "sans-serif-black";

/// 1 while switched on, else 0.
extern int music;
extern int effects;
/// The voice line that was started last.
extern SoundId TagVocal;

// Levels

/// The view number at each place of the level list, from 0.
extern std::vector<int> ViewSequence;
/// The chosen place in the level list, from 1.
extern int LevelSelection;
extern std::vector<std::string> AssetPackNameList;
/// The names of the levels that each asset pack delivers.
extern std::array<std::vector<std::string>, 10> LvlNMMarrowdene;
extern bool IsLevelVideoJsonParsed;
extern bool isLevelOrderApplied;

// Play clocks, in seconds of `wallSeconds()`

extern double GamePlayStartTime;
extern double LevelPlayStartTime;
/// The last level start, praise popup or closed ad: praise keeps its distance from all three.
extern double GreateJobTime;
extern bool isLevelStartTimeSet;

// Flags that screens and popups share

/// Locks input while a screen is entered or left.
extern bool isShare;
/// Keeps the rewarded-video balloon away.
extern bool isBallonDisable;
/// Makes the home screen and the level list ignore the back key.
extern bool isNewFlowKeybackStop;
/// Set while the exit popup exists.
extern bool isNativeNotHideOnPopup;
/// Levels completed since the last rating prompt.
extern int RateUSCounter;
/// The level list does each of these once in a process.
extern bool hasShownLevelList;
extern bool hasAskedForNotifications;

/// A sticker is held, so no other takes a touch.
extern bool isStikerInUse;
/// The current touch has moved or turned a sticker.
extern bool isStikerTap;

// Photos of finished treats

struct FinishedTreat {
    int slot = 0;
    std::string path;
    bool isPacked = false;
    bool isRegistered = false;
};

/// The slot that the next photo goes to: 0, 1 or 2.
extern int itemDoneCTR;
extern std::array<FinishedTreat, 5> itemDone;
extern std::array<bool, 5> isItemDone;
/// The slot registered last, plus 1.
extern int choise_no_item_show;

// Caches and registries

/// Particle files by their name up to its first dot. Null records a file that could not be read.
extern std::map<std::string, std::shared_ptr<const ParticleDefinition>> ParticleMAP;
/// Skeleton data by slot. Slot 0 stays empty.
extern std::array<std::shared_ptr<const SkeletonData>, 200> mydata;
/// The opacities that the last `NEW_popupEnter` found. The nodes may be gone: never follow a key.
extern std::map<const Node*, int> ActionMAP;
/// The last id given to an `MSSprite`.
extern int SpriteUniqueID;
/// Each living `MSSprite`'s resting scale, by its id and then under the key 0.
extern std::map<int, std::map<int, Vec2>> SpriteUniqueDetail;

/// Gives everything above the value it has in a new process.
void resetFrameworkGlobals();

}  // namespace wembleton
