#pragma once

// The files that the game itself writes into the writable folder. Every writer takes its name from
// here, so that nothing from outside, such as an asset pack, can be let in under one of them.

#include <array>
#include <string_view>

namespace wembleton::saved {

/// Progress and settings. The store's own files beside it, and the copies that it sets aside, have
/// names that begin with this one.
inline constexpr const char* kStore = "store.sqlite";

// The photos that a level takes of the child's treat and hands on from step to step. The finished
// treats take turns in the slots of `photoName` besides.
inline constexpr const char* kFramedSlushy = "Image_Save.png";
inline constexpr const char* kDrunkSlushy = "Phase4_Image_Save.png";
/// The control byte is part of the stored names.
inline constexpr const char* kSlushyStraw = "finel\x10_photo_candy.png";
inline constexpr const char* kSlushyContents = "finel\x10_photo_candy1.png";
inline constexpr const char* kSlushyStickers = "finel\x10_photo_candy2.png";
/// The ice candy after its fruit stamps, and the snow cone after its syrup.
inline constexpr const char* kShapedTreat = "Final_photo.png";
inline constexpr const char* kCandyWithoutMould = "Final_photo_without.png";
inline constexpr const char* kDecoratedCandy = "Final_photo_cam.png";
inline constexpr const char* kCandyStickers = "cameraCandy.png";

inline constexpr std::array kLevelPhotos{kFramedSlushy,      kDrunkSlushy,    kSlushyStraw,
                                         kSlushyContents,    kSlushyStickers, kShapedTreat,
                                         kCandyWithoutMould, kDecoratedCandy, kCandyStickers};

/// A promoted app's icon is kept under the app's id followed by this.
inline constexpr const char* kAppIconEnding = "_MoreAppIcon.png";

/// True for a name in the writable folder that the game writes or may write: the store's, a photo's,
/// an icon's, or a temporary's on its way to becoming one of them.
bool isWrittenByGame(std::string_view name);

}  // namespace wembleton::saved
