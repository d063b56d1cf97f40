#include "desktop/desktop_game.h"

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

DesktopGame::DesktopGame(const DesktopGameOptions& options) {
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
