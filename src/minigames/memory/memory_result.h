#pragma once

#include "framework/popup.h"

namespace wembleton {

/// Ends the memory game: back to the picker, or the same level again. It pauses nothing beneath it.
class LevelComplete_Memory : public Popup {
public:
    ~LevelComplete_Memory() override;

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void CreatePopup();
    template <class Next>
    void leaveWith(Sprite* button);

    Sprite* pickerButton_ = nullptr;
    Sprite* replayButton_ = nullptr;
};

}  // namespace wembleton
