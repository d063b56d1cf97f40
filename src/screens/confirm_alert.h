#pragma once

#include "framework/popup.h"

namespace wembleton {

/// A mini-game's message with an Ok button, or its question whether to leave for the mini-game
/// picker. Add it and call one of the setters; it pauses the screen beneath by itself.
class AlertMsgCommon : public Popup {
public:
    void SetTextName(const std::string& message);
    /// Yes and No take the place of Ok.
    void SetConfirmationText(const std::string& question);
    /// An empty title or message leaves the one that is there.
    void SetTitleAndText(const std::string& title, const std::string& message);
    /// A smaller line above the message.
    void SetExtraText(const std::string& text);

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void CreatePopup();
    void acknowledge(Sprite* button);
    void closeWith(Sprite* button, float seconds);
    void leaveForPicker();

    Label* title_ = nullptr;
    Label* extra_ = nullptr;
    Label* message_ = nullptr;
    Sprite* okButton_ = nullptr;
    Sprite* yesButton_ = nullptr;
    Sprite* noButton_ = nullptr;
};

}  // namespace wembleton
