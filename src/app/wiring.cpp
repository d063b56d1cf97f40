/*
 * Fills a table of callables, so that code which knows only the table can create scenes, recognise
 * screens and drive ads and overlays without including their headers. Entries that need the
 * in-house ads look them up at each call, so they stay valid while scenes come and go.
 * createApplication fills the table first and then replaces the application, which a
 * function-local static owns.
 */
#include "app/wiring.h"

#include "framework/game_application.h"
#include "host/links.h"
#include "levels/burger_pizza/burger/bun_slicing.h"
#include "levels/burger_pizza/pizza/dough_mixing.h"
#include "levels/popcorn_coffee_cupcake/coffee/coffee_mixing.h"
#include "levels/popcorn_coffee_cupcake/popcorn/popcorn_view.h"
#include "levels/slushy_icecandy/ice_candy/mould_choice.h"
#include "levels/slushy_icecandy/slushy/play_area.h"
#include "levels/snowcone_cottoncandy/floss_spinning.h"
#include "levels/snowcone_cottoncandy/ice_making.h"
#include "minigames/picker/picker.h"
#include "promotion/download_popup.h"
#include "promotion/local_ads.h"
#include "promotion/promotion_data.h"
#include "promotion/support_panel.h"
#include "screens/alert_popup.h"
#include "screens/home_screen.h"
#include "screens/level_list.h"
#include "screens/praise_popup.h"
#include "screens/splash_screen.h"
#include "screens/wait_overlay.h"

namespace wembleton {
namespace {

/// The level that each view number stands for, which the level order stores.
Scene* firstSceneOfLevel(int view) {
    // The numbers in the class names do not follow the view numbers: view 3 starts with
    // Phase4_Part1 and view 4 with Phase1_Part1. A number outside 1 to 8 gives null, which the
    // caller has to expect.
    switch (view) {
        case 1: return createScene<PlayArea>();          // slushy
        case 2: return createScene<View_1>();            // ice candy
        case 3: return createScene<Phase4_Part1>();      // snow cone
        case 4: return createScene<Phase1_Part1>();      // cotton candy
        case 5: return createScene<PopCorn_View>();      // popcorn
        case 6: return createScene<CoffeMakingView1>();  // coffee
        case 7: return createScene<BurgerView1>();       // burger
        case 8: return createScene<PizzaView1>();        // pizza
        default: return nullptr;
    }
}

/// Does nothing on a scene that has no in-house ads.
Callback onLocalAds(void (LocalAds::*act)()) {
    // Captures only the member pointer. The ads object must not be captured, because the one that
    // is current when the table is filled need not be the one at the time of the call.
    return [act] {
        if (LocalAds* ads = LocalAds::current()) (ads->*act)();
    };
}

}  // namespace

void fillLinks(Links& table) {
    table.splashScene = createScene<SplashScreen>;
    table.levelScene = firstSceneOfLevel;
    table.isHomeScreen = [](const Node* node) { return dynamic_cast<const MainScreen*>(node) != nullptr; };
    table.isLevelList = [](const Node* node) { return dynamic_cast<const LevelScreen*>(node) != nullptr; };
    table.callGreatJobPopup = CallGreatJobPopup;
    table.miniGamePickerScene = createScene<MiniGameLS>;

    table.downloadMoreAppJson = DownloadMoreAppJson;
    table.addLocalAds = [] { AddLocalAdsClass(); };
    table.hasLocalAds = [] { return LocalAds::current() != nullptr; };
    // The null test comes first, so without ads the answer is false and the pointer is not used.
    table.isTouchOnLocalAd = [] { return LocalAds::current() && LocalAds::current()->isTouchOnAd(); };
    table.hideLocalBanner = onLocalAds(&LocalAds::HideLocalBannerAds);
    table.showLocalSQBanner = onLocalAds(&LocalAds::showLocalSQBannerAd);
    table.hideLocalSQBanner = onLocalAds(&LocalAds::hideLocalSQBannerAd);
    table.addSupportPanel = SupportBTN::addTo;
    table.showAssetDownload = AssetDownload::showOn;

    table.placeWaitOverlay = [] { return AppOpen_Loading::placeOnRunningScene(); };
    table.setWaitOverlayText = [](Node* overlay, const std::string& text) {
        // The cast is unchecked, so `overlay` has to be an AppOpen_Loading; the same holds for
        // makeRoomForSquareBanner below.
        static_cast<AppOpen_Loading*>(overlay)->setLbldescText(text);
    };
    table.makeRoomForSquareBanner = [](Node* overlay) {
        static_cast<AppOpen_Loading*>(overlay)->makeRoomForSquareBanner();
    };
    table.showAlert = [](Node* parent, const std::string& message, AlertKind kind) {
        AlertPopup::showOn(parent, message, kind);
    };
    table.alertOnScene = AlertPopup::showOnRunningScene;
}

void createApplication(bool logsEntry) {
    static std::unique_ptr<GameApplication> application;

    if (logsEntry) logWarning("main: createApplication");
    // Comes before the constructor, so that anything which uses the links while the application is
    // being built finds them filled.
    fillLinks(links());
    // Destroys the old application first. With the assignment alone, the new one would be built
    // while the old one still existed.
    application.reset();
    application = std::make_unique<GameApplication>();
}

}  // namespace wembleton
