#include "desktop/desktop_game.h"

#include <malloc.h>

#include "app/wiring.h"
#include "bridge/bridge_globals.h"
#include "framework/globals.h"
#include "framework/stored_keys.h"
#include "levels/slushy_icecandy/ice_candy/candy_globals.h"
#include "levels/slushy_icecandy/slushy/slushy_globals.h"
#include "levels/snowcone_cottoncandy/choices.h"
#include "minigames/minigame_globals.h"
#include "promotion/promotion_globals.h"

namespace wembleton {
namespace {

/// Left to itself, the allocator raises this limit to the largest block freed so far. Pictures then
/// come from the heaps of the decoding threads, which keep their pages: some 45 MiB by a level's end.
void giveFreedPicturesBack() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kSmallestMappedBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
#endif
}

}  // namespace

DesktopGame::DesktopGame(const DesktopGameOptions& options) {
    giveFreedPicturesBack();
    createApplication(options.verbose);
    host_.emplace(
        DesktopHostOptions{options.readsSettingsFile ? defaultSettingsFile() : "", options.overrides});
    host_->onCall(options.onHostCall);
    if (options.verbose) keys::isVeyraStoreInstalled.set(true);
}

// The one place that resets every area's globals.
DesktopGame::~DesktopGame() {
    // Popups tell the host that they are closing, and the observer may be gone by now.
    host_->onCall({});
    director().reset();
    resetFrameworkGlobals();
    resetBridgeGlobals();
    resetPromotionGlobals();
    resetFairChoices();
    resetIceCandyGlobals();
    resetMiniGameGlobals();
    resetSlushyGlobals();
}

Application& DesktopGame::application() {
    return *Application::current();
}

}  // namespace wembleton
