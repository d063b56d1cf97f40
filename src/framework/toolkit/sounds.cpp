/*
 * Plays effects and voice lines through the engine's audio object. A voice line runs as a chain of
 * actions on a holder node, which hangs in the running scene under a fixed tag and lowers the
 * music while the line sounds. The id of the latest line is kept in the global `TagVocal`, which
 * is how the next line finds the one to stop. The stock effects are thin calls with fixed file
 * names.
 */
#include "framework/toolkit/sounds.h"

#include "engine/storage/files.h"
#include "framework/globals.h"
#include "framework/toolkit/file_names.h"
#include "host/demo_class.h"

namespace wembleton {
namespace {

constexpr int kVoiceHolderTag = 987987987;
constexpr int kVoiceHolderZ = 10;
constexpr float kMusicUnderVoice = 0.3f;

/// Carries a scene's voice lines, so that they end with it.
class VoiceHolder : public Sprite {
public:
    // The earlier line is stopped when the wait is over, not when this is called, so it sounds on
    // until then. With a wait of 1 and a file of 3 seconds, the music drops after 1 second and
    // comes back after 4.
    void say(float wait, const std::string& file, bool stopPrevious) {
        const auto speak = [this, file, stopPrevious] {
            logDebug("DONE ::: %s", file.c_str());
            if (stopPrevious) audio().stopEffect(TagVocal);
            lowerMusic(true);
            TagVocal = audio().playEffect(file);
        };
        run(delay(wait), speak, delay(demoClass::GetSoundDuration(file)), [this] { lowerMusic(false); });
    }

protected:
    // Leaving the scene can cut the chain off before its last step, and the music would then stay
    // quiet in the next scene.
    void onExit() override {
        if (isMusicLowered_) lowerMusic(false);
    }

private:
    void lowerMusic(bool lowered) {
        isMusicLowered_ = lowered;
        if (music) audio().setMusicVolume(lowered ? kMusicUnderVoice : 1);
    }

    bool isMusicLowered_ = false;
};

}  // namespace

// Effects already held are paused and so are skipped, which keeps a second call before `release`
// from listing them twice.
void HeldEffects::hold() {
    for (const Sound& sound : audio().activeSounds()) {
        if (sound.isMusic || sound.isPaused) continue;
        audio().pauseEffect(sound.id);
        held_.push_back(sound.id);
    }
}

void HeldEffects::release() {
    // An id that has been stopped meanwhile is ignored by the engine.
    for (const SoundId id : held_) audio().resumeEffect(id);
    held_.clear();
}

SoundId playSound(std::string_view file, bool loop) {
    // A name of four characters or fewer, such as the bare ".mp3" left by an empty stem, is turned
    // away before the file lookup.
    const bool isOnlyAnExtension = file.size() <= std::string_view(".mp3").size();
    if (isOnlyAnExtension || !files().exists(file)) return kNoSound;
    return audio().playEffect(file, loop);
}

SoundId PlayVocal(float wait, const std::string& file, bool stopPrevious) {
    Scene* scene = director().runningScene();
    if (!scene) {
        logDebug("DIRECT ::: %s", file.c_str());
        TagVocal = audio().playEffect(file);
        return TagVocal;
    }
    auto* holder = scene->childByTag<VoiceHolder>(kVoiceHolderTag);
    // One holder serves all the lines of a scene, so its tag must stay unique among the scene's
    // children.
    if (!holder) holder = scene->addChild(make<VoiceHolder>(), kVoiceHolderZ, kVoiceHolderTag);
    logDebug("CALL ::: %s", file.c_str());
    holder->say(wait, file, stopPrevious);
    return TagVocal;
}

void TapSound() {
    audio().playEffect("Other button.mp3");
}

void ButtonSound() {
    TapSound();
}

void TapButtonSound() {
    audio().playEffect("Tap Button.mp3");
}

void PutSound() {
    audio().playEffect("put sound.mp3");
}

void ToolEntrySound() {
    audio().playEffect("tool entry.mp3");
}

void ToolExitSound() {
    audio().playEffect("tool exit.mp3");
}

void ToolBackSound() {
    audio().playEffect(kToolBackSound);
}

void ToolEntry() {
    audio().playEffect(kSlideSound);
}

void ToolExit() {
    audio().playEffect(kSlideSound);
}

void PopupOpenSound() {
    audio().playEffect("pop up Window open.mp3");
}

void PopupCloseSound() {
    audio().playEffect("pop up Window close.mp3");
}

void PopUpEntry() {
    PopupOpenSound();
}

void PopUpExit() {
    PopupCloseSound();
}

void PlaySparkle() {
    audio().playEffect(numbered("Sparkle %d.mp3", randomInt(2, 5)));
}

}  // namespace wembleton
