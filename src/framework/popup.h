#pragma once

#include "framework/nodes/item_sprites.h"
#include "framework/prelude.h"
#include "framework/toolkit/input_lock.h"
#include "framework/toolkit/sounds.h"

namespace wembleton {

/// What all popups share: they swallow every touch, dim the screen, and keep their content on a
/// main layer. A popup's `init` calls `Popup::init` and then adds the pieces that it wants.
///
///     void Greeting::init() {
///         Popup::init();
///         showSquareBanner();
///         addPanel({700, 488}, 26);
///         addHeader("Hello");
///         addCloseButton(5);
///     }
class Popup : public Layer {
public:
    /// Pauses the sound effects that are playing and the screen beneath. The popup, with all that is
    /// on it, and the in-house ad layer keep running. Call it once the popup has been added.
    void PauseMethod();
    /// Undoes `PauseMethod`: the effects that it paused play on, and only those.
    void ResumeMethod();
    // The same two, but they leave the sound effects as they are.
    void PauseAllActivity();
    void ResumeAllActivity();
    /// Resumes a node and all that is on it.
    static void ResumeActivity(Node* node);

    /// While switched off, touches reach whatever lies beneath.
    void EnableTouch() { touchLock_.unlock(); }
    void DisableTouch() { touchLock_.lock(); }
    /// Switches touch off for a while. The latest call decides when that ends.
    void Touch_Method(float seconds) { touchLock_.lockFor(seconds); }

protected:
    /// Adds the listener, the dimmer and the main layer.
    void init() override;

    /// A touch began at `point`, in the popup's space. Not called while the main layer runs an
    /// action, which is how a popup that is closing ignores further taps.
    virtual void onTouchesBegan(Vec2 /*point*/) {}

    /// Stands the panel `lift` points above the bottom edge. `size` is for a 3:4 screen; on a taller
    /// one the panel grows with it.
    SC9Sprite* addPanel(Size size, float lift);
    /// Adds the ribbon at the panel's top edge, and answers its title, which is in capitals.
    Label* addHeader(const std::string& title);
    /// In the panel's top right corner, `inset` points to the left of it.
    Sprite* addCloseButton(float inset);
    /// On the panel. The caption may take up `captionWidth` of the button's width.
    Sprite* addButton(const std::string& picture, const std::string& caption, Vec2 position,
                      float captionWidth = 0.8f);

    /// Whether `point`, in the popup's space, lies on a target that is visible and runs no action.
    bool isPressed(const Node* target, Vec2 point) const;
    /// Whether `point` lies on the close button or outside the panel.
    bool isDismissal(Vec2 point) const;
    /// Whether the touch that is beginning landed on an in-house ad, which then has it to itself.
    static bool isTouchTakenByAd();

    /// The placement is the name of the popup's class.
    void showSquareBanner();
    /// Lets touches through, and resumes the screen beneath and its sound effects.
    void releaseScreen();

    TouchListener* listener_ = nullptr;
    InputLock touchLock_;
    Sprite* dimmer_ = nullptr;
    Layer* mainLayer_ = nullptr;
    SC9Sprite* panel_ = nullptr;
    Sprite* closeButton_ = nullptr;

private:
    /// The root of what the popup pauses; null once it has been removed.
    Node* screenBeneath() const;
    void pauseTree(Node* node);

    HeldEffects heldEffects_;
};

/// The colour of a message on a popup's panel.
inline constexpr Color kPopupTextColor{46, 44, 45};

}  // namespace wembleton
