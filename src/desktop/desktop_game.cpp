#include "desktop/desktop_game.h"

#include <malloc.h>

#include "app/globals_reset.h"
#include "app/wiring.h"
#include "framework/prelude.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

/// Touching fresh pages costs a frame more than decoding does, so new pictures should get the memory of
/// old ones. That takes one heap for all threads, which keeps even the largest picture's block. What is
/// still spare once a scene has settled goes back to the system (see Director::step).
void reuseFreedPictures() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kSmallestMappedBlock = 16 << 20;
    constexpr int kMostSpareBytes = 32 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
    mallopt(M_TRIM_THRESHOLD, kMostSpareBytes);
#endif
}

}  // namespace

DesktopGame::DesktopGame(const DesktopGameOptions& options) {
    reuseFreedPictures();
    createApplication(options.verbose);
    host_.emplace(
        DesktopHostOptions{options.readsSettingsFile ? defaultSettingsFile() : "", options.overrides});
    host_->onCall(options.onHostCall);
    if (options.verbose) keys::isVeyraStoreInstalled.set(true);
}

DesktopGame::~DesktopGame() {
    // Popups tell the host that they are closing, and the observer may be gone by now.
    host_->onCall({});
    director().reset();
    resetAllGlobals();
}

Application& DesktopGame::application() {
    return *Application::current();
}

}  // namespace wembleton
