#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// The sound of sawing, rolling or spreading: asked for at every move, started at most once a period.
class ThrottledSound {
public:
    /// The period is timed on `owner`, so it stands still under a popup as the sound does.
    ThrottledSound(Node* owner, std::string file, float period)
        : owner_(owner), file_(std::move(file)), period_(period) {}

    /// Answers whether it started.
    bool play() {
        if (owner_->hasTimer(file_)) return false;
        owner_->scheduleOnce(file_, period_, [] {});
        id_ = audio().playEffect(file_);
        return true;
    }
    void stop() { audio().stopEffect(id_); }

private:
    Node* owner_;
    std::string file_;
    float period_;
    SoundId id_ = kNoSound;
};

}  // namespace wembleton
