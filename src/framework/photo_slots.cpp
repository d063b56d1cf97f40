#include "framework/photo_slots.h"

#include "engine/storage/files.h"
#include "framework/globals.h"

namespace wembleton {
namespace {

constexpr int kSlotCount = 3;

}  // namespace

std::string currentPhotoPath() {
    return files().writableFolder() + format("itemImage_%d.png", itemDoneCTR);
}

void setItemDone() {
    const int slot = itemDoneCTR;
    itemDone[slot] = {.slot = slot, .path = currentPhotoPath(), .isRegistered = true};
    isItemDone[slot] = true;
    choise_no_item_show = slot + 1;
    itemDoneCTR = (slot + 1) % kSlotCount;
}

}  // namespace wembleton
