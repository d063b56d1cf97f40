#pragma once

#include "framework/prelude.h"

namespace wembleton {

enum class Burst {
    /// Sparkles at a point for a finished tool; it also offers the praise popup.
    Small,
    /// Confetti from the top of the canvas for a finished phase.
    Big,
};

/// The layer that celebrates a finished step. Named `kNoPraiseName`, it never offers praise.
class ParticleSetup : public Layer {
public:
    /// Plays the burst after `wait` seconds. While one is pending, this changes what that one will be
    /// but not when it comes. A big burst ignores the position.
    void ResetParticle(Burst burst, Vec2 position, float wait);
    /// Plays the burst that was asked for last, now.
    void ResetTimer();
    /// Makes the layer go once its next burst has died down.
    void leaveAfterBurst() { leavesAfterBurst_ = true; }

private:
    Burst burst_ = Burst::Small;
    Vec2 burstPosition_;
    bool leavesAfterBurst_ = false;
};

/// Adds a new celebration layer to `node` for one burst, with which it ends.
void setParticle(Node* node, Vec2 position, float wait, Burst burst, int z = 1000);

}  // namespace wembleton
