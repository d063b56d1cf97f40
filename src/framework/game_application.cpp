/*
 * Prepares the game's shared state, puts up the first scene, and silences and restores the game as
 * it leaves and returns to the screen. The launch fits the canvas and loads the translations
 * before a scene exists, because layouts read those globals. Hiding and returning mirror each
 * other: the director, the held effects and the volumes are stopped in one and brought back in the
 * other.
 */
#include "framework/game_application.h"

#include "engine/render/picture.h"
#include "engine/storage/property_list.h"
#include "framework/globals.h"
#include "framework/level_order.h"
#include "framework/play_clocks.h"
#include "framework/scene_switch.h"
#include "framework/shortcuts.h"
#include "framework/toolkit/skeletons.h"
#include "host/demo_class.h"
#include "host/links.h"
#include "host/settings.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

bool DebugLogSwitch() {
    return keys::isVeyraStoreInstalled.get();
}

void logResolution(const char* which, Size size) {
    logDebug("Resolution %s res width: %4.4f; height: %4.4f; ar: %4.4f;\n", which, size.width, size.height,
             size.width / size.height);
}

/// One side of the canvas grows to the frame's shape; neither shrinks.
Size fittedTo(Size frame) {
    // Without a usable frame the plain canvas is returned, which avoids a division by zero and
    // leaves both margins 0.
    if (frame.width <= 0 || frame.height <= 0) return {IPAD_WIDTH, IPAD_HEIGHT};
    // Above 1 the frame is wider than the 3:4 canvas. A 1080 by 1920 frame gives 0.5625 / 0.75 =
    // 0.75, so the height grows to 1024 / 0.75, about 1365, and the width stays 768.
    const double wideness = (double{frame.width} / frame.height) / (IPAD_WIDTH / IPAD_HEIGHT);
    if (wideness > 1) return {IPAD_WIDTH * wideness, IPAD_HEIGHT};
    return {IPAD_WIDTH, IPAD_HEIGHT / wideness};
}

void fitCanvas() {
    const Size fitted = fittedTo(director().frameSize());
    IPAD_WIDTH1 = fitted.width;
    IPAD_HEIGHT1 = fitted.height;
    // Half of what was added goes on each side; for a height of 1365.33 HeightAdjust is about
    // 170.67 and WidthAdjust is 0.
    WidthAdjust = (fitted.width - IPAD_WIDTH) / 2;
    HeightAdjust = (fitted.height - IPAD_HEIGHT) / 2;
    director().setScreenSize(fitted);

    logResolution("design", {IPAD_WIDTH, IPAD_HEIGHT});
    logResolution("device", director().frameSize());
    logResolution("final design", fitted);
    logDebug("Check Resolution width: %4.4f; height: %4.4f;\n", IPAD_WIDTH, IPAD_HEIGHT);
    logDebug("Check Device width: %4.4f; height: %4.4f;\n", IPAD_WIDTH1, IPAD_HEIGHT1);
    logDebug("Check Resolution WidthAdjust: %4.4f;\n", WidthAdjust);
    logDebug("Check Resolution HeightAdjust: %4.4f;\n", HeightAdjust);
}

void loadTranslations() {
    // If the table can't be loaded, towerPositions keeps its earlier value, which is null at a
    // first launch.
    if (auto table = loadPropertyList("MultiLanguage.plist")) {
        towerPositions = std::make_shared<const Property>(std::move(*table));
    }
}

void resetPerLaunchKeys() {
    keys::IsCheckViewImage.write(false);
    keys::Ad_Gravity_Bottom.write(false);
    keys::Scale_Ratio.write(1);
    keys::IsSQBannerShown.write(false);
    keys::IsLocalAdsCreated.write(false);
    keys::IsMSFirstTime.write(false);
    keys::IsOpenAdNeedToDisplay.write(true);
    keys::LevelForReplay.write(-1);
    keys::CurrentLocalAdsCounter.write(0);
    keys::Sound_Entry.write(1);
    store().flush();
}

void registerAssetPacks() {
    AssetPackNameList = {"AssetPack1"};
    // The name list is filled at every launch, but the download marks are cleared just once. The
    // key is set after the loop, so a launch cut short in between clears them again next time.
    if (keys::isDownloadRepeat1.get()) return;
    for (const std::string& pack : AssetPackNameList) keys::AssetPackDownload(pack).write(false);
    keys::isDownloadRepeat1.set(true);
}

}  // namespace

GameApplication::GameApplication() {
    setDebugLogSwitch(DebugLogSwitch);
}

void GameApplication::configureSurface() {
    setSurfaceFormat({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0});
}

bool GameApplication::onLaunch() {
    resetSkeletonCacheKeys();
    setGamePlayStarTime();
    loadTranslations();
    fitCanvas();
    resetPerLaunchKeys();
    links().downloadMoreAppJson(settings().promotionListLink());
    registerAssetPacks();
    SetViewSequence();
    // Every popup lays this over the screen, and the first reading of it takes longer than a frame.
    surveyPictureAhead("Complete_PopupBg.png");

    director().onSceneChange(SceneSwitch);
    Scene* splash = links().splashScene();
    // The host may have no splash; an empty scene then takes its place, so that there is one to
    // run.
    director().push(splash ? splash : make<Scene>());
    return true;
}

void GameApplication::onBackground() {
    director().pause();
    heldEffects_.hold();
    audio().setEffectsVolume(kMutedVolume);
    audio().setMusicVolume(kMutedVolume);
}

void GameApplication::onForeground() {
    director().resume();
    heldEffects_.release();
    // A channel that the player has switched off stays at kMutedVolume.
    if (music == 1) audio().setMusicVolume(1);
    if (effects == 1) audio().setEffectsVolume(1);

    // The first return shows no ad. GameInPause is read here before it is cleared below, so the
    // order matters.
    if (hasReturnedBefore_ && keys::GameInPause.get()) demoClass::showAppOpenAds(false);
    hasReturnedBefore_ = true;
    keys::GameInPause.set(false);
    followTappedShortcut();
}

}  // namespace wembleton
