#pragma once

// How the player gets from one screen to another: behind the loading cover, perhaps by way of an ad.

#include "screens/screen.h"

namespace wembleton {

class LoadingScreen;

/// How long the cover is up before the next screen comes.
inline constexpr float kLoadingSeconds = 3.05f;

enum class FullScreenAd {
    Show,
    Skip,
    /// Only where the host asks for ads on the way into a level; never the first time, and never
    /// straight after a rewarded video.
    OnLevelEntry,
};

enum class Cover {
    /// Over everything on the screen.
    OnTop,
    /// Just over the caller, for a screen or a pager that has nothing raised above itself.
    OverCaller,
};

struct SceneChangeOptions {
    FullScreenAd ad = FullScreenAd::Show;
    /// Stored for the host first, unless it is empty. An ad request replaces it with the caller's class.
    std::string placement = {};
    bool hidesSmallAd = false;
    Cover cover = Cover::OnTop;
};

/// Puts the loading cover on `caller`. From then on input is on, and the cover swallows every touch.
LoadingScreen* addLoadingCover(Node* caller, Cover cover = Cover::OnTop);

/// Asks for the ad, covers `caller`, and calls `arrive` when the cover has run its course. The wait
/// runs on the cover, so it goes on although a popup has paused the caller.
void changeSceneWithLoading(Node* caller, Callback arrive, const SceneChangeOptions& options = {});

/// The usual arrival: a new `Next` replaces the running scene.
template <class Next>
void changeSceneWithLoading(Node* caller, const SceneChangeOptions& options = {}) {
    changeSceneWithLoading(
        caller, [] { director().replace(createScene<Next>()); }, options);
}

/// For the start of a level, the level list and the home screen: nothing of where the player has been
/// is left, neither a covered scene nor a sound that loops or that a popup has paused.
void startAfresh(const std::function<Scene*()>& makeScene);

}  // namespace wembleton
