#include "engine/audio/mixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace {

/// 23 ms: a tap still sounds at once, and a busy machine does not run dry.
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

int mixVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Discards the error stream for as long as it lives. While the sound drivers look for a device they
/// print every dead end there, and they share no switch for that.
class QuietErrorStream {
public:
    QuietErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (stream_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrorStream(const QuietErrorStream&) = delete;
    QuietErrorStream& operator=(const QuietErrorStream&) = delete;
    ~QuietErrorStream() {
        if (stream_ < 0) return;
        dup2(stream_, STDERR_FILENO);
        close(stream_);
    }

private:
    const int stream_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// Answers why there is no device, or nothing once it is open.
std::optional<std::string> tryOpeningDevice() {
    const QuietErrorStream quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kMixChannels, kBufferFrames, nullptr, 0) == 0) return {};

    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (const auto reason = tryOpeningDevice()) {
        logWarning("Playing without sound: %s", reason->c_str());
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    stopMusic();
    Mix_HaltChannel(kAllChannels);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(const Sound& sound, const std::string& path, float volume) {
    if (sound.isMusic) {
        playMusic(sound, path, volume);
    } else {
        playEffect(sound, path, volume);
    }
}

void Mixer::stop(SoundId id) {
    if (id == musicId_) stopMusic();
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void Mixer::setPaused(SoundId id, bool paused) {
    if (id == musicId_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const int channel = channelOf(id); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::setVolume(SoundId id, float volume) {
    if (id == musicId_) Mix_VolumeMusic(mixVolume(volume));
    if (const int channel = channelOf(id); channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void Mixer::playEffect(const Sound& sound, const std::string& path, float volume) {
    const auto samples = cache_.load(path);
    if (samples->empty()) return;

    const int index = claimChannel();
    Channel& channel = channels_[index];
    channel = {.id = sound.id, .loops = sound.loops, .samples = samples};
    // The mixer only reads the samples, though its pointer is not const.
    channel.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples->data()));
    channel.chunk.alen = static_cast<Uint32>(samples->size() * sizeof(Samples::value_type));
    channel.chunk.volume = MIX_MAX_VOLUME;
    Mix_Volume(index, mixVolume(volume));
    Mix_PlayChannel(index, &channel.chunk, sound.loops ? kForever : 0);
}

/// Music is decoded as it plays: a whole tune would take more memory than all the effects.
void Mixer::playMusic(const Sound& sound, const std::string& path, float volume) {
    stopMusic();
    music_ = Mix_LoadMUSType_RW(SDL_RWFromFile(path.c_str(), "rb"), MUS_MP3, SDL_TRUE);
    musicId_ = sound.id;
    Mix_VolumeMusic(mixVolume(volume));
    if (!music_ || Mix_PlayMusic(music_, sound.loops ? kForever : 1) != 0) {
        logWarning("Cannot play %s: %s", path.c_str(), Mix_GetError());
    }
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicId_ = kNoSound;
}

int Mixer::channelOf(SoundId id) const {
    const auto found = std::ranges::find(channels_, id, &Channel::id);
    return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

/// A free channel, or else that of the oldest effect; a loop would be missed more, so it goes last.
int Mixer::claimChannel() {
    for (int index = 0; index < kChannelCount; ++index) {
        if (!Mix_Playing(index)) channels_[index] = {};
    }
    const auto worth = [](const Channel& channel) { return std::pair(channel.loops, channel.id); };
    const auto index = static_cast<int>(std::ranges::min_element(channels_, {}, worth) - channels_.begin());
    Mix_HaltChannel(index);
    return index;
}

}  // namespace engine
