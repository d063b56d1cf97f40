#pragma once

// Photos of finished treats take turns in three files, so the three latest stay on disk.

#include <string>

namespace wembleton {

/// The full path of the photo in the current slot, `itemDoneCTR`.
std::string currentPhotoPath();
/// Registers the current slot as done and moves on to the next. It writes no file.
void setItemDone();

}  // namespace wembleton
