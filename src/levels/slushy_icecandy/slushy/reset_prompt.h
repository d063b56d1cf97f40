#pragma once

#include "levels/shared/reset_question.h"

namespace wembleton {

/// Opens, speaks and closes the question whether to take all decorations off the slushy.
class ResetPrompt : public Layer {
public:
    /// `declined` runs once the question has shrunk away after a No.
    void ask(Callback confirmed, Callback declined);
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
    Callback declined_;
    SoundId voice_ = kNoSound;
};

}  // namespace wembleton
