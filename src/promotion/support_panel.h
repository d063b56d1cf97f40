#pragma once

#include "framework/prelude.h"
#include "host/links.h"

namespace wembleton {

/// A bar of buttons that lead out of the game, and the icon of the promoted app. It goes on a screen's
/// own layer, which then chooses one of its layouts.
class SupportBTN : public Layer {
public:
    /// Adds a bar to `screen` at local z `z`, in the layout of that screen.
    static SupportBTN* addTo(Node* screen, int z, SupportLayout layout);

    /// A row along the bottom edge.
    void SetMainScreenBTN_POSI();
    /// The same with the Home button, which opens the exit popup.
    void SetLevelScreenBTN_POSI();
    /// A column at one side, without the bar.
    void SetPlayareaBTN_POSI(bool rightSide);
    /// A column on a bar that stands at the left edge.
    void SetExitScreenBTN_POSI();

    // For a layout of the caller's own. The fourth value belongs to no button.
    void SetButtonPOSManually(Vec2 video, Vec2 support, Vec2 moreGames, Vec2 fourth, Vec2 primary);
    void SetButtonScaleManually(float video, float support, float moreGames, float fourth, float primary);
    void SetHomeBTN_POSI(Vec2 position) { home_.sprite->setPosition(position); }
    void SetYouTubeBTN_POSI(Vec2 position) { video_.sprite->setPosition(position); }
    void SetWhatsAppBTN_POSI(Vec2 position) { support_.sprite->setPosition(position); }
    /// Parks the button instead while the host has it switched off.
    void SetMoreGameBTN_POSI(Vec2 position);
    /// Parks the promoted app instead while there is none, or the host has it switched off.
    void SetMoreAppBTN_POSI(Vec2 position);

    /// Makes the promoted app's icon and its frame, in place of the earlier ones.
    void setUpPrimaryAd(Vec2 position, float scale);

    void EnableTouch() { listener_->enabled = true; }
    void DisableTouch() { listener_->enabled = false; }

protected:
    void init() override;

private:
    struct BarButton {
        Sprite* sprite = nullptr;
        Callback action;
    };

    Sprite* addButton(std::string_view picture, std::string_view icon, std::string_view label,
                      float labelWidth);
    void layOutRow(float videoX, float supportX);
    void layOutColumn(float x, float videoY, float supportY, float moreGamesY, Vec2 primary);
    bool onTouchesBegan(const Touch& touch);
    void press(const BarButton& button);

    TouchListener* listener_ = nullptr;
    /// Busy while a press is being carried out.
    Node* guard_ = nullptr;
    Node* bar_ = nullptr;
    BarButton home_;
    BarButton video_;
    BarButton support_;
    BarButton moreGames_;
    Node* promotedFrame_ = nullptr;
    /// Null while no app is promoted. Its name is the app's store link.
    Node* promotedIcon_ = nullptr;
};

}  // namespace wembleton
