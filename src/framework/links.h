#pragma once

#include <functional>

#include "framework/prelude.h"

namespace wembleton {

template <class Signature>
class Link;

/// A call into a higher layer. While it is not filled it does nothing and answers null or false.
template <class Result, class... Args>
class Link<Result(Args...)> {
public:
    void operator=(std::function<Result(Args...)> target) { target_ = std::move(target); }
    Result operator()(Args... args) const { return target_ ? target_(args...) : Result(); }

private:
    std::function<Result(Args...)> target_;
};

/// All that a layer needs of the layers above it. app/wiring.cpp fills it.
struct Links {
    // Scenes

    Link<Scene*()> splashScene;
    /// The first scene of the level with that view number, 1 to 8.
    Link<Scene*(int view)> levelScene;
    Link<Scene*()> miniGamePickerScene;

    // Praise

    /// Asks for the praise popup on `node` after `delay` seconds.
    Link<void(Node* node, float delay)> callGreatJobPopup;
    /// These two screens celebrate without praise.
    Link<bool(const Node* node)> isHomeScreen;
    Link<bool(const Node* node)> isLevelList;

    // Promotion

    Link<void(const std::string& url)> downloadMoreAppJson;
    /// Adds the in-house ad layer to the running scene, if that is switched on.
    Link<void()> addLocalAds;
    /// Whether the running scene has that layer, and whether the current touch began on one of its ads.
    Link<bool()> hasLocalAds;
    Link<bool()> isTouchOnLocalAd;
    /// These act on the running scene's in-house ad layer, and do nothing without one.
    Link<void()> hideLocalBanner;
    Link<void()> showLocalSQBanner;
    Link<void()> hideLocalSQBanner;
    /// A new asset-pack download popup, not yet added to anything.
    Link<Node*()> makeAssetDownload;
};

inline Links& links() {
    static Links table;
    return table;
}

/// The name of the in-house ad layer among the running scene's children.
inline constexpr const char* kLocalAdsName = "LocalAds";

}  // namespace wembleton
