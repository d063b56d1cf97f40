#pragma once

#include "framework/toolkit.h"
#include "levels/popcorn_coffee_cupcake/cupcake/cups.h"
#include "levels/popcorn_coffee_cupcake/cupcake/hints.h"
#include "levels/popcorn_coffee_cupcake/cupcake/voice.h"
#include "levels/shared/drag.h"

namespace wembleton {

class CupCakeView;

namespace cupcake {

/// Stages wait this far to the right of their places, and leave as far to either side.
inline constexpr Vec2 kOffStage{1500, 0};
/// The panel of choices on the left, and where it waits out of sight.
inline constexpr Vec2 kPanelPlace{149, 429};
inline constexpr Vec2 kPanelAway{-1000, 429};
inline constexpr int kPanelZ = 5;
inline constexpr int kChoiceCount = 5;

/// What the stages share. The view holds it, so it lasts as long as they do.
struct Shared {
    explicit Shared(Node& view) : voice(view) {}

    Hints hints;
    Voice voice;
    Tray tray;
};

/// One stage of the cupcake. Its pieces lie in the view from the start, most of them out of
/// sight; while it is on, the view hands it the taps, and when it is done it hands over to the next.
class Stage {
public:
    Stage(CupCakeView& view, Shared& shared) : view_(view), shared_(shared) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    virtual ~Stage() = default;

    /// Begins the stage, once the one before it is done.
    virtual void enter() = 0;
    /// A finger has come down while nothing is carried.
    virtual void tap() = 0;

protected:
    /// Hands over to the next stage.
    void finish();
    bool isOn() const;

    Layer* view() const;
    /// Where the finger was last heard of, in the view's space.
    Vec2 finger() const;
    bool isTouched(const Node* node) const;
    /// Switches off all input for a while, the popups and keys included. The latest lock decides.
    void lockInput(float seconds);
    /// The exit button steps aside while the finger carries, stirs or aims. The finger's lifting
    /// brings it back, and so does the end of what a drop sets going: a drop may lock the input,
    /// and then the lifting goes unheard.
    void carry(Drag drag);
    void showExitButton();
    /// The button gives a little, and then `next` runs. Input is off until what follows turns it on.
    void pressButton(Node* button, Callback next);
    /// Sends a choice that the finger let go of back to `home` on its panel. There `settle` gives the
    /// panel its look from before the choice was taken, and `pointAgain` runs if the stage is still on.
    /// A choice that has been used, and so is transparent, goes back unseen and unheard.
    void sendBack(Node* choice, Vec2 home, Action settle, Callback pointAgain);
    /// Sends the decoration's panels out of sight, and locks input while they go.
    void sendDecorationPanelsAway();
    Hints& hints() const { return shared_.hints; }
    Voice& voice() const { return shared_.voice; }
    Tray& tray() const { return shared_.tray; }

    void celebrate();
    static void celebrateOn(Node* piece, float wait);
    /// A point of `node`'s own space, in the view's.
    Vec2 inView(const Node* node, Vec2 point) const;
    Vec2 centerOf(const Node* node) const { return inView(node, node->size().center()); }
    void ringCups(const std::function<Vec2(const Cup&)>& placeFor);

private:
    CupCakeView& view_;
    Shared& shared_;
};

}  // namespace cupcake
}  // namespace wembleton
