#pragma once

#include "engine/particles/particle_system.h"
#include "levels/shared/guided_step.h"

namespace wembleton {

/// What the three coffee steps share. None has a next button: each goes on by itself.
class CoffeeStep : public GuidedStep {
protected:
    /// A thing that is let go too early takes this long to get home, and touch waits a little longer.
    static constexpr float kReturnSeconds = 0.35f;
    static constexpr float kReturnLock = 0.4f;

    /// The first thing that a step's `init` does.
    void initKitchen(std::string_view background);

    /// A layer of the same canvas as `parent`.
    static Sprite* addLayer(Sprite* parent, std::string_view picture, int z = 0);
    /// Adds the coffee pot, and answers the coffee in it.
    Sprite* addPot(Vec2 position, int z);
    void playWorkSound(std::string_view file) { TagSFX = audio().playEffect(file); }
    void stopWorkSound() { audio().stopEffect(TagSFX); }

    /// Shows the ring, which lies under what is carried to it; the hands of `hintOverlay` lie above.
    HintAnimation* ringOverlay_ = nullptr;
    Sprite* pot = nullptr;

private:
    /// The last pour or whisk.
    SoundId TagSFX = kNoSound;
};

}  // namespace wembleton
