/*
 * Hands the work to one reset function per area and keeps no state of its own, so a new area's
 * globals stay as a finished game left them until its reset is called here.
 */
#include "app/globals_reset.h"

#include "framework/globals.h"
#include "host/host_globals.h"
#include "levels/popcorn_coffee_cupcake/treat_globals.h"
#include "levels/slushy_icecandy/ice_candy/candy_globals.h"
#include "levels/slushy_icecandy/slushy/slushy_globals.h"
#include "levels/snowcone_cottoncandy/choices.h"
#include "minigames/minigame_globals.h"
#include "promotion/promotion_globals.h"

namespace wembleton {

void resetAllGlobals() {
    resetHostGlobals();
    resetFrameworkGlobals();
    resetPromotionGlobals();
    resetSlushyGlobals();
    resetIceCandyGlobals();
    resetFairChoices();
    resetTreatGlobals();
    resetMiniGameGlobals();
}

}  // namespace wembleton
