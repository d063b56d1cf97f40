#pragma once

#include "framework/popup.h"

namespace wembleton {

/// Asks for a praise popup on `node` after `delay` seconds. The host decides whether there are any,
/// and how far apart.
void CallGreatJobPopup(Node* node, float delay);

/// A view of this name is drawn at 0.8 of its size, and its popups are placed to make up for that.
inline constexpr const char* kPizzaViewName = "PizzaView";

/// Interrupts a level with a compliment.
class GreatJob : public Popup {
public:
    /// Pauses the screen beneath, and shows the ad wait overlay for a second before the compliment.
    void PauseMethod();

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onDiscard() override;

private:
    void HW1CreatePopup();
    void setRevealed(bool revealed);
    void dismissWith(Sprite* button);
    void close();

    Sprite* continueButton_ = nullptr;
};

}  // namespace wembleton
