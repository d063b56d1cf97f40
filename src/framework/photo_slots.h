#pragma once

// Photos of finished treats take turns in three files, so the three latest stay on disk.

#include <string>

namespace wembleton {

/// How many photos of finished treats are kept.
inline constexpr int kPhotoSlotCount = 3;
/// The slots that the gift box takes its treats from.
inline constexpr int kPopcornPhotoSlot = 0;
inline constexpr int kCupcakePhotoSlot = 1;

/// The name of a slot's photo in the writable folder.
std::string photoName(int slot);
/// The full path of the photo in the current slot, `itemDoneCTR`.
std::string currentPhotoPath();
/// Registers the current slot as done and moves on to the next. It writes no file.
void setItemDone();

}  // namespace wembleton
