#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// The bar along the bottom of the home screen and the level list, whose buttons lead out of the game.
/// It goes on the screen's own layer, and shows nothing until one of its layouts is chosen.
class SupportBTN : public Layer {
public:
    void SetMainScreenBTN_POSI();
    /// Adds the Home button, which opens the exit popup.
    void SetLevelScreenBTN_POSI();

    /// Shows the promoted app at the end of the bar, unless the host has switched that off. `icon` is a
    /// picture's name or path, and a tap on it opens `link`.
    void setUpPrimaryAd(std::string_view icon, std::string link);

protected:
    void init() override;

private:
    struct BarButton {
        Sprite* sprite = nullptr;
        Callback action;
    };

    Sprite* addButton(std::string_view picture, std::string_view icon, std::string_view label);
    void layOut(float videoX, float supportX);
    bool onTouchBegan(const Touch& touch);
    void press(const BarButton& button);

    /// Busy while a press is being carried out.
    Node* guard_ = nullptr;
    Node* bar_ = nullptr;
    BarButton home_;
    BarButton video_;
    BarButton support_;
    BarButton moreGames_;
    Node* promotedIcon_ = nullptr;
    std::string promotedLink_;
};

}  // namespace wembleton
