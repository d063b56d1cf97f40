#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// The card that asks "Are You Sure?" before decorations are thrown away, in the middle of the canvas.
/// It only shows: the step opens and closes it, and tests its buttons with `isTouched`.
class ResetQuestion : public Layer {
public:
    /// The English words that follow "Are You Sure?".
    explicit ResetQuestion(std::string question) : question_(std::move(question)) {}

    Sprite* yesButton() const { return yesButton_; }
    Sprite* noButton() const { return noButton_; }

protected:
    void init() override;

private:
    std::string question_;
    Sprite* yesButton_ = nullptr;
    Sprite* noButton_ = nullptr;
};

}  // namespace wembleton
