/*
 * Keeps the book of which sounds are playing and passes orders on to a mixer thread. The book goes
 * by the clock: a sound that neither loops nor is paused is dropped by the next operation after
 * its end time, with no word from the mixer, so the book works the same without a device. Many of
 * the public functions just pair an operation of State with a filter that picks the sounds.
 * State's recursive mutex guards the book, and lets one operation call another.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/audio/mixer.h"
#include "engine/audio/mixer_thread.h"
#include "engine/core/clock.h"
#include "engine/core/closed_at_exit.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct Playback : Sound {
    float gain = 1;
    double endsAt = 0;  ///< On the steady clock; a resume moves it on by the length of the pause.
    double pausedAt = 0;
};

// Filters that pick sounds.
bool music(const Sound& sound) {
    return sound.isMusic;
}

bool effects(const Sound& sound) {
    return !sound.isMusic;
}

// isMusic is tested too, so the id of a piece of music picks nothing here.
auto effect(SoundId id) {
    return [id](const Sound& sound) { return !sound.isMusic && sound.id == id; };
}

/// NaN counts as silence.
float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

struct Audio::State {
    using Filter = std::function<bool(const Sound&)>;

    /// Recursive, so that the observer may ask what is playing.
    std::recursive_mutex mutex;
    std::vector<Playback> playbacks;
    std::map<std::string, float> durations;  ///< By full path.
    // Counted up before use and left alone by reset, so an id from before a reset isn't given out
    // again.
    SoundId lastId = kNoSound;
    float effectsVolume = 1;
    float musicVolume = 1;
    std::function<void(const Sound&)> observer;
    std::unique_ptr<MixerThread> device;

    /// Every operation starts here, so none sees a sound that has run out.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> enter() {
        std::unique_lock lock(mutex);
        if (playbacks.empty()) return lock;
        std::erase_if(playbacks, [now = steadySeconds()](const Playback& each) {
            return !each.loops && !each.isPaused && now >= each.endsAt;
        });
        return lock;
    }

    // Without a device the order is dropped, so a sound started before openDevice is in the book
    // but is not handed over later.
    void send(MixerThread::Order order) const {
        if (device) device->send(std::move(order));
    }

    float volumeOf(const Playback& playback) const {
        return playback.gain * (playback.isMusic ? musicVolume : effectsVolume);
    }

    float durationAt(const std::string& path) {
        if (path.empty()) return 0;
        // A length of 0 is kept as well, so a damaged file is read and reported only once until
        // reset clears the map.
        const auto [entry, isNew] = durations.try_emplace(path);
        if (isNew) {
            entry->second = mp3Duration(path);
            if (entry->second == 0) logWarning("Damaged sound: %s", path.c_str());
        }
        return entry->second;
    }

    SoundId start(const Sound& sound, float gain) {
        const auto lock = enter();
        const std::string path = files().find(sound.file);
        if (path.empty() && !sound.file.empty()) reportMissingFile(sound.file);
        const float seconds = durationAt(path);
        // Covers an empty name, a missing file and a damaged one: no id is used up and the
        // observer isn't told.
        if (seconds == 0) return kNoSound;

        Playback playback{sound, clampVolume(gain), steadySeconds() + seconds};
        playback.id = ++lastId;
        playbacks.push_back(playback);
        // The order holds copies, so it doesn't depend on playbacks, which may change before the
        // mixer thread gets to it.
        send([playback, path, volume = volumeOf(playback)](Mixer& mixer) {
            mixer.play(playback, path, volume);
        });
        if (observer) observer(playback);
        // Read from the local copy, because the observer may have stopped the sound or started
        // others in playbacks.
        return playback.id;
    }

    void stop(const Filter& picks) {
        const auto lock = enter();
        for (const Playback& each : playbacks) {
            if (picks(each)) send([id = each.id](Mixer& mixer) { mixer.stop(id); });
        }
        std::erase_if(playbacks, picks);
    }

    void setPaused(const Filter& picks, bool paused) {
        const auto lock = enter();
        for (Playback& each : playbacks) {
            // A second pause must not overwrite pausedAt, or the resume would add too little.
            if (!picks(each) || each.isPaused == paused) continue;
            each.isPaused = paused;
            if (paused) {
                each.pausedAt = steadySeconds();
            } else {
                // A 10 second sound started at 100 ends at 110; paused at 104 and resumed at 107,
                // it ends at 113.
                each.endsAt += steadySeconds() - each.pausedAt;
            }
            send([id = each.id, paused](Mixer& mixer) { mixer.setPaused(id, paused); });
        }
    }

    bool isPlaying(const Filter& picks) {
        const auto lock = enter();
        return std::ranges::any_of(playbacks,
                                   [&](const Sound& each) { return picks(each) && !each.isPaused; });
    }

    void setVolume(float& master, float volume) {
        const auto lock = enter();
        // master is one of the two volumes in State, so volumeOf below already uses the new value.
        // Sounds of the other kind are sent their old level again.
        master = clampVolume(volume);
        for (const Playback& each : playbacks) {
            send([id = each.id, level = volumeOf(each)](Mixer& mixer) { mixer.setVolume(id, level); });
        }
    }
};

Audio::Audio() : state_(std::make_unique<State>()) {}

Audio::~Audio() = default;

bool Audio::openDevice() {
    const auto lock = state_->enter();
    if (state_->device) return true;
    if (auto mixer = Mixer::open()) state_->device = std::make_unique<MixerThread>(std::move(mixer));
    return state_->device != nullptr;
}

void Audio::reset() {
    const std::lock_guard lock(state_->mutex);
    state_->device.reset();
    state_->playbacks.clear();
    state_->durations.clear();
    state_->effectsVolume = 1;
    state_->musicVolume = 1;
    state_->observer = nullptr;
}

SoundId Audio::playEffect(std::string_view file, bool loop, float gain) {
    return state_->start({.file = std::string(file), .loops = loop}, gain);
}

void Audio::stopEffect(SoundId id) {
    state_->stop(effect(id));
}

void Audio::pauseEffect(SoundId id) {
    state_->setPaused(effect(id), true);
}

void Audio::resumeEffect(SoundId id) {
    state_->setPaused(effect(id), false);
}

void Audio::stopAllEffects() {
    state_->stop(effects);
}

void Audio::pauseAllEffects() {
    state_->setPaused(effects, true);
}

void Audio::resumeAllEffects() {
    state_->setPaused(effects, false);
}

bool Audio::isEffectPlaying(SoundId id) const {
    return state_->isPlaying(effect(id));
}

void Audio::playMusic(std::string_view file, bool loop) {
    // Held over both calls, so no other thread finds the gap between the old music and the new.
    // The old one stops even if the new file can't be played.
    const auto lock = state_->enter();
    state_->stop(music);
    state_->start({.file = std::string(file), .isMusic = true, .loops = loop}, 1);
}

void Audio::stopMusic() {
    state_->stop(music);
}

void Audio::pauseMusic() {
    state_->setPaused(music, true);
}

void Audio::resumeMusic() {
    state_->setPaused(music, false);
}

bool Audio::isMusicPlaying() const {
    return state_->isPlaying(music);
}

float Audio::effectsVolume() const {
    const auto lock = state_->enter();
    return state_->effectsVolume;
}

void Audio::setEffectsVolume(float volume) {
    state_->setVolume(state_->effectsVolume, volume);
}

float Audio::musicVolume() const {
    const auto lock = state_->enter();
    return state_->musicVolume;
}

void Audio::setMusicVolume(float volume) {
    state_->setVolume(state_->musicVolume, volume);
}

float Audio::duration(std::string_view file) const {
    const auto lock = state_->enter();
    return state_->durationAt(files().find(file));
}

std::vector<Sound> Audio::activeSounds() const {
    const auto lock = state_->enter();
    // Copies only the Sound part of each entry; paused sounds are included.
    return {state_->playbacks.begin(), state_->playbacks.end()};
}

void Audio::onSoundStarted(std::function<void(const Sound&)> observer) {
    const auto lock = state_->enter();
    state_->observer = std::move(observer);
}

Audio& audio() {
    // A scene that is freed during exit still stops its sounds here.
    return closedAtExit<Audio, &Audio::reset>();
}

}  // namespace engine
