#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// Darkens the screen, spins a wheel and swallows every touch while an ad is being prepared.
/// Whoever adds it removes it.
class AppOpen_Loading : public Layer {
public:
    static constexpr int kTag = 3535;

    /// Adds an overlay that says "Ad is Loading..." on top of `parent`.
    static AppOpen_Loading* showOn(Node* parent);

    /// Shows the translation of `text` above the wheel.
    void setLbldescText(const std::string& text);

    void EnableTouch() { listener_->enabled = true; }
    void DisableTouch() { listener_->enabled = false; }

protected:
    void init() override;

private:
    TouchListener* listener_ = nullptr;
    Label* description_ = nullptr;
};

}  // namespace wembleton
