#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/sample_cache.h"

namespace engine {

/// The sound device. Starting a sound may decode it, so this is not for the frame thread.
class Mixer {
public:
    /// Null, after a warning, if there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void play(const Sound& sound, const std::string& path, float volume);
    // These ignore a sound that has ended.
    void stop(SoundId id);
    void setPaused(SoundId id, bool paused);
    void setVolume(SoundId id, float volume);

private:
    static constexpr int kChannelCount = 32;
    /// About 45 seconds: the effects of one screen and its latest voice lines.
    static constexpr std::size_t kCacheBytes = std::size_t{8} << 20;

    struct Channel {
        SoundId id = kNoSound;
        bool loops = false;
        std::shared_ptr<const Samples> samples;
        Mix_Chunk chunk{};  ///< Points into `samples`.
    };

    Mixer() = default;

    void playEffect(const Sound& sound, const std::string& path, float volume);
    void playMusic(const Sound& sound, const std::string& path, float volume);
    void stopMusic();
    /// -1 if the effect has none.
    int channelOf(SoundId id) const;
    int claimChannel();

    SampleCache cache_{kCacheBytes};
    std::array<Channel, kChannelCount> channels_;
    Mix_Music* music_ = nullptr;
    SoundId musicId_ = kNoSound;
};

}  // namespace engine
