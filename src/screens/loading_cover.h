#pragma once

#include "framework/prelude.h"

namespace engine {
class ProgressBar;
}

namespace wembleton {

/// The cover over a change of scene. It loads nothing: its bar fills in a fixed time, during which
/// the host may show an ad.
class LoadingScreen : public Layer {
public:
    ~LoadingScreen() override;

    void EnableTouch() { listener_->enabled = true; }
    void DisableTouch() { listener_->enabled = false; }

protected:
    void init() override;
    void update(float seconds) override;

private:
    std::string progressText() const;

    TouchListener* listener_ = nullptr;
    ProgressBar* fill_ = nullptr;
    Label* percentage_ = nullptr;
};

}  // namespace wembleton
