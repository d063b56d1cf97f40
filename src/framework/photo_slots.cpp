/*
 * Builds photo paths from the shared counter `itemDoneCTR`, so a photo must be written before
 * `setItemDone` moves that counter on.
 */
#include "framework/photo_slots.h"

#include "engine/storage/files.h"
#include "framework/globals.h"

namespace wembleton {
std::string photoName(int slot) {
    return format("itemImage_%d.png", slot);
}

std::string currentPhotoPath() {
    return files().writableFolder() + photoName(itemDoneCTR);
}

void setItemDone() {
    const int slot = itemDoneCTR;
    itemDone[slot] = {.slot = slot, .path = currentPhotoPath(), .isRegistered = true};
    isItemDone[slot] = true;
    // Counts from 1: slot 2 gives 3 here, while the counter wraps to 0.
    choise_no_item_show = slot + 1;
    itemDoneCTR = (slot + 1) % kPhotoSlotCount;
}

}  // namespace wembleton
