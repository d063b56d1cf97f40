#pragma once

#include "levels/shared/reset_question.h"

namespace wembleton {

/// Opens, speaks and closes the question whether to take all decorations off the slushy.
class ResetPrompt : public Layer {
public:
    void ask(Callback confirmed);
    /// From the moment it is asked until it has shrunk away, it has every touch to itself.
    bool isOpen() const { return dimmer_->isVisible(); }
    void pressAt(Vec2 point);

private:
    void init() override;
    void answer(Sprite* button, Callback then);

    Sprite* dimmer_ = nullptr;
    ResetQuestion* card_ = nullptr;
    /// Empty once an answer has been given.
    Callback confirmed_;
    SoundId voice_ = kNoSound;
};

}  // namespace wembleton
