#pragma once

#include <vector>

#include "framework/prelude.h"

namespace wembleton {

/// Plays an effect if its file exists, and is silent about one that does not.
SoundId playSound(std::string_view file, bool loop = false);

/// Speaks a line after `wait` seconds, with the music lowered for as long as the line lasts. The
/// wait belongs to the running scene, which during a new scene's set-up is still the old one.
/// Answers the line that was started before; with no scene running, this one, which starts at once.
SoundId PlayVocal(float wait, const std::string& file, bool stopPrevious = true);

/// Pauses the effects that are playing when it takes hold and resumes just those when it lets go, so
/// that a loop its owner paused stays paused. Ending without letting go leaves them paused: a scene
/// that is replaced meanwhile has no one left to stop a loop that played on.
class HeldEffects {
public:
    HeldEffects() = default;
    HeldEffects(const HeldEffects&) = delete;
    HeldEffects& operator=(const HeldEffects&) = delete;

    /// Adds the effects that are playing now to those it holds.
    void hold();
    void release();

private:
    std::vector<SoundId> held_;
};

// The game's stock effects

void TapSound();
void ButtonSound();
void TapButtonSound();
void PutSound();
void ToolEntrySound();
void ToolExitSound();
void ToolBackSound();
/// The whoosh of a sliding object, the same both ways.
void ToolEntry();
void ToolExit();
void PopupOpenSound();
void PopupCloseSound();
void PopUpEntry();
void PopUpExit();
/// One of four, at random.
void PlaySparkle();

inline constexpr const char* kSlideSound = "object entry.mp3";
inline constexpr const char* kToolBackSound = "Tool back.mp3";

}  // namespace wembleton
