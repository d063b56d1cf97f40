#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace wembleton {

using engine::Node;
using engine::Scene;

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

/// The two looks of an alert: a small text under an icon, or a text alone.
enum class AlertKind { NoInternet, Plain };
inline constexpr const char* kCheckConnectionMessage =
    "Please check your internet connection and try again..!";
/// The global z of an alert's whole tree.
inline constexpr float kAlertGlobalZ = 100;
/// That of the ad wait overlay's tree, and of an alert about its ad, which comes later and so on top.
inline constexpr float kWaitOverlayGlobalZ = 199;

/// The screens that show the bar of buttons that lead out of the game, each in its own layout.
enum class SupportLayout { HomeScreen, LevelList, Level };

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
    /// Adds the bar of buttons that lead out of the game to `screen` at local z `z`, and answers it.
    Link<Node*(Node* screen, int z, SupportLayout layout)> addSupportPanel;
    /// Adds the asset-pack download popup on top of `parent`.
    Link<void(Node* parent)> showAssetDownload;

    // What the host's ads show around them

    /// Puts a new ad wait overlay, which says "Ad is Loading...", over the canvas of the running
    /// scene in place of any that it has, and answers it. Null without a running scene.
    Link<Node*()> placeWaitOverlay;
    /// Shows the translation of `text` on that overlay.
    Link<void(Node* overlay, const std::string& text)> setWaitOverlayText;
    /// Lowers that overlay, to make way for the square banner.
    Link<void(Node* overlay)> makeRoomForSquareBanner;
    /// Adds an alert on top of `parent`, whose space is that of the canvas.
    Link<void(Node* parent, const std::string& message, AlertKind kind)> showAlert;
    /// Adds an alert over the canvas of the running scene, its whole tree at `globalZ`.
    Link<void(const std::string& message, AlertKind kind, float globalZ)> alertOnScene;
};

inline Links& links() {
    static Links table;
    return table;
}

/// The name of the in-house ad layer among the running scene's children.
inline constexpr const char* kLocalAdsName = "LocalAds";
/// The tag of the ad wait overlay among the running scene's children.
inline constexpr int kWaitOverlayTag = 3535;

}  // namespace wembleton
