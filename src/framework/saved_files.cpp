/*
 * Matches a name against the store's prefix, the icon ending and unfinished replacements, then
 * against the exact photo names.
 */
#include "framework/saved_files.h"

#include <algorithm>

#include "engine/storage/file_replacement.h"
#include "framework/photo_slots.h"

namespace wembleton::saved {

bool isWrittenByGame(std::string_view name) {
    if (name.starts_with(kStore) || name.ends_with(kAppIconEnding) || engine::isUnfinishedReplacement(name))
        return true;
    for (int slot = 0; slot < kPhotoSlotCount; ++slot) {
        // Asking `photoName` keeps this check in step with the names that are written.
        if (name == photoName(slot)) return true;
    }
    return std::ranges::find(kLevelPhotos, name) != kLevelPhotos.end();
}

}  // namespace wembleton::saved
