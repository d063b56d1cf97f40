#pragma once

#include "framework/prelude.h"

namespace engine {
class Skeleton;
}

namespace wembleton {

/// Plays an effect for `seconds` at most: it is cut off when the action ends or is stopped.
Action SoundAction(std::string file, float seconds, bool loop = false);
/// Starts an effect, takes no time and leaves it to play out.
Action startSound(std::string file);

/// Takes `seconds`, after which the sprite shows the picture. The change is an action of its own:
/// stopping this one does not cancel it, and it keeps the sprite busy for 0.1 s more.
Action ImageChange(std::string picture, float seconds = 0);
/// One `ImageChange` after another.
Action ImageChanges(const std::vector<std::string>& pictures, float secondsEach);

// These take no time.
Action ZorderLocal(int z);
Action ZorderGlobal(float z);
Action TagChange(int tag);
/// Plays the clip on track 0, from the setup pose. The skeleton must outlive the action.
Action SetAnimation(Skeleton* skeleton, std::string clip, bool loop = false);
/// Queues the clip on track 0.
Action AddAnimation(Skeleton* skeleton, std::string clip, bool loop = false);

}  // namespace wembleton
