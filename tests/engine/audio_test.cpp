/*
 * Tests sound in two ways. `AudioTest` replaces the wall clock with `now`, so sounds end when a
 * test moves the time on, without any device. `AudioThreads` opens SDL's disk driver and measures
 * the loudness of what it records. Both play a short tone that `makeTone` encodes with the `lame`
 * program, which must be installed.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>

#include "engine/audio/sample_cache.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

constexpr double kToneHertz = 440;
// At 440 Hz this gives 110 whole waves, so the end of the tone meets its start without a jump when
// it loops.
constexpr double kToneSeconds = 0.25;
constexpr int kToneLevel = 16000;

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        setWallClock([this] { return now; });
    }

    void TearDown() override {
        // The sound is reset while the test's clock is still in place. The driver variable is
        // cleared so that it does not leak into the next test.
        sound.reset();
        setWallClock({});
        clearMissingFiles();
        unsetenv("SDL_AUDIODRIVER");
    }

    /// A whole number of waves, encoded as the game's sounds are.
    std::string makeTone(const std::string& name, int rate = kMixRate) const {
        Samples wave(std::lround(rate * kToneSeconds));
        for (int i = 0; i < std::ssize(wave); ++i) {
            wave[i] = static_cast<std::int16_t>(kToneLevel *
                                                std::sin(2 * std::numbers::pi * kToneHertz * i / rate));
        }
        // The size is in bytes, two for each 16-bit sample.
        const std::string raw = folder.write("raw", {reinterpret_cast<char*>(wave.data()), wave.size() * 2});
        const std::string path = folder.path() + name;
        // `lame` takes the rate in kHz, so 24000 is passed as 24.
        const std::string command = format("lame --quiet -r -m m -b 96 -s %g '%s' '%s' 2>/dev/null",
                                           rate / 1000.0, raw.c_str(), path.c_str());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return path;
    }

    double now = 1000;
    TempFolder folder;
    // Made in an initializer, so `folder` has to be declared above it.
    std::string tone = makeTone("tone.mp3");
    Audio sound;
};

TEST_F(AudioTest, EffectsOverlapAndEndByTheClockWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(sound.openDevice());
    EXPECT_FLOAT_EQ(sound.duration(tone), kToneSeconds);

    const SoundId first = sound.playEffect(tone);
    const SoundId looping = sound.playEffect(tone, true);
    // The first effect lasts 0.25 seconds: it still plays at 0.2 and is over at 0.3, when the
    // second is only 0.1 in.
    now += 0.2;
    const SoundId second = sound.playEffect(tone);
    EXPECT_TRUE(sound.isEffectPlaying(first));
    now += 0.1;
    EXPECT_FALSE(sound.isEffectPlaying(first));

    // Stopping an effect that has ended, or no sound at all, must leave the others alone.
    sound.stopEffect(first);
    sound.stopEffect(kNoSound);
    EXPECT_TRUE(sound.isEffectPlaying(second));
    now += 100;
    EXPECT_TRUE(sound.isEffectPlaying(looping));
    sound.stopEffect(looping);
    EXPECT_TRUE(sound.activeSounds().empty());
}

TEST_F(AudioTest, AMissingDeviceCostsOneLineHoweverMuchItsDriverComplains) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-device", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sound.openDevice());
    const std::string log = testing::internal::GetCapturedStderr();
    unsetenv("AUDIODEV");

    EXPECT_TRUE(log.starts_with("Playing without sound: ")) << log;
    // The only line break is the last character, so the log is exactly one line.
    EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
}

TEST_F(AudioTest, PausingAllEffectsHoldsOnlyThoseThenPlaying) {
    sound.playMusic(tone);
    const SoundId held = sound.playEffect(tone);
    now += 0.2;
    sound.pauseAllEffects();
    // An effect started after the pause plays on; the pause applies to those running when it was
    // called.
    EXPECT_TRUE(sound.isEffectPlaying(sound.playEffect(tone)));
    EXPECT_FALSE(sound.isEffectPlaying(held));
    EXPECT_TRUE(sound.isMusicPlaying());

    now += 10;
    // Pausing again must not lose the effect already held. It had 0.05 seconds left, so after the
    // resume it plays at 0.04 and is over at 0.06.
    sound.pauseAllEffects();
    sound.resumeAllEffects();
    now += 0.04;
    EXPECT_TRUE(sound.isEffectPlaying(held));
    now += 0.02;
    EXPECT_FALSE(sound.isEffectPlaying(held));

    sound.playMusic(tone);
    sound.stopAllEffects();
    // The one sound left is the music, which `stopAllEffects` does not touch.
    EXPECT_EQ(sound.activeSounds().size(), 1u);
}

TEST_F(AudioTest, WhatCannotBePlayedIsSilentAndOnlyAMissingFileIsReported) {
    std::vector<std::string> started;
    sound.onSoundStarted([&](const Sound& each) { started.push_back(each.file); });
    clearMissingFiles();

    const std::string damaged = folder.write("damaged.mp3", std::string(9000, '\xff'));
    // An empty name, an absent file, a damaged one and one without content. Only the absent one
    // may be reported as missing.
    for (const std::string& file :
         {std::string(), std::string("absent.mp3"), damaged, folder.write("empty", "")}) {
        EXPECT_EQ(sound.playEffect(file), kNoSound) << file;
        sound.playMusic(file);
        EXPECT_EQ(sound.duration(file), 0) << file;
    }
    sound.playEffect(tone);
    EXPECT_EQ(started, std::vector{tone});
    EXPECT_EQ(missingFiles(), std::vector<std::string>{"absent.mp3"});
}

TEST_F(AudioTest, TheCacheConvertsRatesAndDropsWhatWasUsedLongestAgo) {
    constexpr auto kToneSamples = static_cast<std::size_t>(kToneSeconds * kMixRate * kMixChannels);
    // Room for two and a half tones, so the third one loaded pushes one out.
    SampleCache cache(kToneSamples * sizeof(Samples::value_type) * 5 / 2);
    // Weak pointers do not keep the samples alive, so they show what the cache itself still holds.
    const std::weak_ptr often = cache.load(tone);
    const std::weak_ptr once = cache.load(makeTone("once.mp3"));
    // Using `tone` again makes `once` the one used longest ago, and so the one to go.
    cache.load(tone);

    EXPECT_NEAR(cache.load(makeTone("slow.mp3", 24000))->size(), kToneSamples, 4);
    EXPECT_FALSE(often.expired());
    EXPECT_TRUE(once.expired());
}

/// Listens to a device that writes what it plays to a file.
class AudioThreads : public AudioTest {
protected:
    static constexpr int kSamplesPerSecond = kMixRate * kMixChannels;

    void SetUp() override {
        AudioTest::SetUp();
        // The driver and its output file must be set before the device opens.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        ASSERT_TRUE(sound.openDevice());
    }

    /// Whether the device comes to hold `level` for that long; a gap of 3 ms starts the count anew.
    bool settlesAt(int level, double seconds = 0.1) {
        constexpr int kWindow = 256;
        constexpr int kPatience = 5 * kSamplesPerSecond;
        // A level of 8000 accepts peaks from 6000 to 10000, while a level of 0 accepts nothing but
        // 0.
        const int tolerance = level / 4;
        // Patience is counted in recorded samples, not real time, so a slow machine does not fail
        // the test.
        for (int heard = 0, steady = 0; heard < kPatience; heard += kWindow) {
            steady = std::abs(nextPeak(kWindow) - level) <= tolerance ? steady + kWindow : 0;
            if (steady >= seconds * kSamplesPerSecond) return true;
        }
        return false;
    }

private:
    int nextPeak(int count) {
        Samples window(count);
        const std::size_t bytes = count * sizeof window[0];
        // The device writes from its own thread, so this waits until the file holds the next
        // window. `position_` then moves past it, and a later call goes on from there.
        while (recorded_.size() < position_ + bytes) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            recorded_ = files().read(recording_).value_or("");
        }
        std::memcpy(window.data(), recorded_.data() + position_, bytes);
        position_ += bytes;
        // A 440 Hz wave takes about 2.3 ms, less than a window, so each window of the tone
        // includes a crest.
        return std::ranges::max(window);
    }

    std::string recording_ = folder.path() + "recording";
    std::string recorded_;
    std::size_t position_ = 0;
};

TEST_F(AudioThreads, MusicLoopsWithoutAGapAndObeysItsControls) {
    sound.setMusicVolume(0.5f);
    sound.playMusic(tone);
    // Steady for 0.75 seconds, three times the tone's length, so the joins between rounds are
    // heard too.
    EXPECT_TRUE(settlesAt(kToneLevel / 2, 3 * kToneSeconds));
    sound.pauseMusic();
    EXPECT_TRUE(settlesAt(0));
    sound.setMusicVolume(1);
    sound.resumeMusic();
    EXPECT_TRUE(settlesAt(kToneLevel));
    sound.stopMusic();
    EXPECT_TRUE(settlesAt(0));
}

TEST_F(AudioThreads, AnEffectLoopsWithoutAGapAndOutlastsAFloodOfOthers) {
    sound.setEffectsVolume(0.5f);
    const SoundId id = sound.playEffect(tone, true, 0.5f);
    // These are silent and add nothing to the level, but must not push out the looping effect.
    for (int i = 0; i < 100; ++i) sound.playEffect(tone, false, 0);
    // Both volumes multiply: 16000 x 0.5 x 0.5 is 4000. With the effects volume at 1, the level
    // later becomes 8000.
    EXPECT_TRUE(settlesAt(kToneLevel / 4, 3 * kToneSeconds));
    sound.pauseAllEffects();
    EXPECT_TRUE(settlesAt(0));
    sound.setEffectsVolume(1);
    sound.resumeAllEffects();
    EXPECT_TRUE(settlesAt(kToneLevel / 2));
    sound.stopEffect(id);
    EXPECT_TRUE(settlesAt(0));
}

}  // namespace
}  // namespace engine
