/*
 * Carries a change of screen through in a fixed order: store the ad placement, hide the small ad
 * if asked, request the full-screen ad, then cover the caller and arrive after the wait. A fresh
 * start clears lingering effects and replaces all the scenes.
 */
#include "screens/change_of_scene.h"

#include "host/demo_class.h"
#include "screens/loading_cover.h"

namespace wembleton {
namespace {

constexpr int kOnTopZ = 100001;
constexpr float kOnTopGlobalZ = 100;
constexpr int kOverCallerZ = 1000;

void requestAd(const Node* caller, FullScreenAd ad) {
    if (ad == FullScreenAd::Skip) return;
    if (ad == FullScreenAd::OnLevelEntry) {
        if (!keys::isLevelThumbAdShow.get() || keys::WatchAdDone.get()) return;
        // The first entry that gets this far just sets the flag and goes without an ad; the next
        // one finds it set and asks.
        if (!keys::showadonlevelfirsttime.get()) return keys::showadonlevelfirsttime.set(true);
    }
    demoClass::ShowFullScreenAd(caller);
}

}  // namespace

LoadingScreen* addLoadingCover(Node* caller, Cover cover) {
    auto* screen = caller->addChild(make<LoadingScreen>(), cover == Cover::OnTop ? kOnTopZ : kOverCallerZ);
    if (cover == Cover::OnTop) {
        setGlobalZOfTree(screen, kOnTopGlobalZ);
    } else if (caller->globalZ() > 0) {
        // A caller raised to global z 10 gets its cover at 11; left lower, the cover would be
        // drawn beneath it.
        setGlobalZOfTree(screen, caller->globalZ() + 1);
    }
    return screen;
}

void changeSceneWithLoading(Node* caller, Callback arrive, const SceneChangeOptions& options) {
    if (!options.placement.empty()) keys::IntertialPlacement.set(options.placement);
    if (options.hidesSmallAd) demoClass::Hide_Small_Ad();
    requestAd(caller, options.ad);
    addLoadingCover(caller, options.cover)
        ->run(
            delay(kLoadingSeconds), [] { input().setEnabled(true); }, std::move(arrive));
}

void startAfresh(const std::function<Scene*()>& makeScene) {
    for (const Sound& sound : audio().activeSounds()) {
        // Music and one-shot effects that are sounding play on into the new scene.
        if (!sound.isMusic && (sound.loops || sound.isPaused)) audio().stopEffect(sound.id);
    }
    director().replaceAll(makeScene());
}

}  // namespace wembleton
