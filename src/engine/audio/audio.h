#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Names one playing of an effect. Ids are never reused, so a stale one is harmless.
using SoundId = int;
inline constexpr SoundId kNoSound = 0;

/// An effect or a piece of music that has been started.
struct Sound {
    SoundId id = kNoSound;
    std::string file;
    bool isMusic = false;
    bool loops = false;
    bool isPaused = false;
};

/// Plays MP3 files: any number of effects and one piece of music. What is playing is worked out
/// from the engine's clock, so the game behaves the same with a device and without one.
/// "" and a missing or damaged file are silent. Any thread may call.
class Audio {
public:
    Audio();
    ~Audio();

    /// Makes later sounds audible. Returns false, after a warning, if there is no device.
    bool openDevice();
    /// Stops everything, closes the device and returns to the state of a new process.
    void reset();

    /// Returns kNoSound if there is nothing to play. `gain` runs from 0 to 1, as volumes do.
    SoundId playEffect(std::string_view file, bool loop = false, float gain = 1);
    void stopEffect(SoundId id);
    void pauseEffect(SoundId id);
    void resumeEffect(SoundId id);
    void stopAllEffects();
    /// Holds the effects that are playing now; later ones play.
    void pauseAllEffects();
    void resumeAllEffects();
    /// False once the effect has ended or been stopped, and while it is paused.
    bool isEffectPlaying(SoundId id) const;

    /// Replaces the music, starting from its beginning.
    void playMusic(std::string_view file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;

    /// The volumes apply to what is playing and to what is played later.
    float effectsVolume() const;
    void setEffectsVolume(float volume);
    float musicVolume() const;
    void setMusicVolume(float volume);

    /// A file's length in seconds, found without decoding it; 0 if it cannot be played.
    float duration(std::string_view file) const;
    /// What has neither ended nor been stopped, oldest first.
    std::vector<Sound> activeSounds() const;
    /// Tells `observer` of each sound as it starts.
    void onSoundStarted(std::function<void(const Sound&)> observer);

private:
    struct State;
    std::unique_ptr<State> state_;
};

Audio& audio();

}  // namespace engine
