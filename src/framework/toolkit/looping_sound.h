#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// A motor, a pour or a sizzle. It plays one loop at most, and that never outlives the handle.
class LoopingSound {
public:
    LoopingSound() = default;
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;
    ~LoopingSound() { stop(); }

    /// Starts from the beginning, in place of whatever it was playing.
    void play(std::string_view file) {
        stop();
        id_ = audio().playEffect(file, true);
        file_ = file;
    }
    /// Leaves the loop alone if it is playing that file: for handlers that run at every move.
    void keepPlaying(std::string_view file) {
        if (!isPlaying() || file != file_) play(file);
    }
    void stop() {
        if (id_ != kNoSound) audio().stopEffect(std::exchange(id_, kNoSound));
    }

    void pause() { audio().pauseEffect(id_); }
    void resume() { audio().resumeEffect(id_); }
    /// False while it is paused.
    bool isPlaying() const { return audio().isEffectPlaying(id_); }

private:
    SoundId id_ = kNoSound;
    std::string file_;
};

}  // namespace wembleton
