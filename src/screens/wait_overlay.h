#pragma once

#include "framework/prelude.h"
#include "host/links.h"

namespace wembleton {

/// Darkens the screen, spins a wheel and swallows every touch while an ad is being prepared.
/// Whoever adds it removes it.
class AppOpen_Loading : public Layer {
public:
    static constexpr int kTag = kWaitOverlayTag;

    /// Adds an overlay that says "Ad is Loading..." on top of `parent`.
    static AppOpen_Loading* showOn(Node* parent);
    /// Puts one over the canvas of the running scene, in place of the one that it has, with the
    /// whole tree at `kWaitOverlayGlobalZ`. Null without a running scene.
    static AppOpen_Loading* placeOnRunningScene();

    /// Lowers the overlay, to make way for the square banner.
    void makeRoomForSquareBanner();

    /// Shows the translation of `text` above the wheel.
    void setLbldescText(const std::string& text);

    void EnableTouch() { listener_->enabled = true; }
    void DisableTouch() { listener_->enabled = false; }

protected:
    void init() override;

private:
    TouchListener* listener_ = nullptr;
    Label* description_ = nullptr;
};

}  // namespace wembleton
