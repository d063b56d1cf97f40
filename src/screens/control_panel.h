#pragma once

#include <optional>
#include <vector>

#include "framework/prelude.h"

namespace wembleton {

class Balloon;

/// The buttons along the top edge of every level view, and its balloon. It swallows no touch, and
/// steps aside while a finger drags.
class SettingPanel : public Layer {
public:
    /// Its name among the children of its view.
    static constexpr const char* kName = "SettingPanel";

    /// Reveals the button that ends the level. Further calls do nothing.
    void ShowDoneBTN();
    /// In the panel's own space, for a hint that points at it.
    Vec2 placeOfDoneButton() const { return doneButton_->position(); }
    const Sprite& doneButton() const { return *doneButton_; }
    void setBalloonVisible(bool visible);
    /// Whether a point of its view is on the levels or the settings button, for a view that has
    /// things lying under them.
    bool isOnButton(Vec2 point) const;

    void EnableTouch() { listener_->enabled = true; }
    void DisableTouch() { listener_->enabled = false; }

protected:
    void init() override;

private:
    /// Tells the host that the player has left the menus.
    static void Navigate();
    void addButtons();
    void onTouchesBegan(const Touch& touch);
    void onTouchesMoved(const Touch& touch);
    void press(Sprite* button);
    void openPopupWith(Sprite* button, Callback open);
    /// Stands over all of the view until the popups on the panel have gone.
    void rise();
    void finishLevel();
    void celebrateUnlock(int position);

    TouchListener* listener_ = nullptr;
    Sprite* levelsButton_ = nullptr;
    Sprite* settingsButton_ = nullptr;
    Sprite* doneButton_ = nullptr;
    Balloon* balloon_ = nullptr;
    /// While the panel stands over the view: its own depth, and the hint overlays it hid meanwhile.
    std::optional<int> restingZ_;
    std::vector<Node*> hiddenHints_;
};

/// How far something whose top is at that height of the canvas has to come down, on a short screen, to
/// stay clear of the panel's buttons.
float dropBelowControls(float top);

}  // namespace wembleton
