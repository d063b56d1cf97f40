#pragma once

#include "framework/scene_switch.h"
#include "framework/toolkit.h"
#include "framework/toolkit/input_lock.h"
#include "host/links.h"

namespace wembleton {

/// A layer that fills a scene: it lies on the canvas, hears touches in its own space and hears the
/// back key. A screen's `init` calls `Screen::init` first.
class Screen : public Layer {
public:
    void EnableTouch() { touchLock_.unlock(); }
    void DisableTouch() { touchLock_.lock(); }
    /// Ignores the finger for a while, its lifting included. The latest lock decides when that ends.
    void Touch_Method(float seconds) { touchLock_.lockFor(seconds); }
    bool isTouchEnabled() const { return !touchLock_.isLocked(); }

    void EnableKeyBack() { keyListener_->enabled = true; }
    void DisableKeyBack() { keyListener_->enabled = false; }

protected:
    /// Touch starts on and does not swallow; the back key starts off.
    void init() override;

    // The points are in the screen's own space.
    virtual void onTouchesBegan(Vec2 /*point*/) {}
    virtual void onTouchesMoved(Vec2 /*point*/) {}
    virtual void onTouchesEnded(Vec2 /*point*/) {}
    virtual void onBackKey() {}

    void enableKeyBackAfter(float seconds);
    void setSwallowsTouches(bool swallows) { touchListener_->swallows = swallows; }
    InputLock& touchLock() { return touchLock_; }
    /// Whether the latest touch lies in the box of `node`, whatever its parent and its visibility.
    bool isTouched(const Node* node) const { return isTapped(this, node, touchPoint); }

    /// Where the finger was last heard of.
    Vec2 touchPoint;

private:
    TouchListener* touchListener_ = nullptr;
    InputLock touchLock_;
    KeyListener* keyListener_ = nullptr;
};

/// A new scene that holds a new `Content` and, a moment later, the in-house ads.
template <class Content, class... Args>
Scene* createScene(Args&&... args) {
    constexpr float kAdHookDelay = 0.3f;
    Scene* scene = sceneWith<Content>(std::forward<Args>(args)...);
    scene->after(kAdHookDelay, [] { links().addLocalAds(); });
    return scene;
}

/// What arriving on the home screen, the level list or a cooking step means for the ads: the last
/// video no longer spares the player a full-screen ad, and a hold on app-open ads ends in a second.
void rearmAds(Node* arrival);
/// The first call after the launch has the host fetch the popups' square banner.
void preloadSquareBannerOnce();

/// A height on the canvas as it would be on a 3:4 screen, moved up with the top edge of a taller one
/// and down by the notch.
inline float nearTop(float y) {
    return y + HeightAdjust - NotchPixel;
}

/// The same for what keeps to the bottom edge.
inline float nearBottom(float y) {
    return y - HeightAdjust + NotchPixel;
}

}  // namespace wembleton
