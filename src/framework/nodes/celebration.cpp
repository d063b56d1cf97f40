/*
 * Plays a delayed burst of particles with its sound, and for a small one offers praise. The
 * request is kept in fields that are read only when the timer fires.
 */
#include "framework/nodes/celebration.h"

#include "framework/globals.h"
#include "framework/toolkit/particles.h"

namespace wembleton {
namespace {

constexpr const char* kBurstTimer = "burst";
constexpr int kBigBurstZ = 9990;
constexpr int kSmallBurstZ = 10000;

}  // namespace

void ParticleSetup::ResetParticle(Burst burst, Vec2 position, float wait) {
    burst_ = burst;
    burstPosition_ = position;
    // Small asked with a wait of 2, then Big one second later with a wait of 5, plays Big at 2
    // seconds.
    if (!hasTimer(kBurstTimer)) scheduleOnce(kBurstTimer, wait, [this] { ResetTimer(); });
}

void ParticleSetup::ResetTimer() {
    if (burst_ == Burst::Big) {
        audio().playEffect("PARTICLE.mp3");
        AddParticle(this, "PhaseCompleteParticle.plist", {IPAD_WIDTH / 2, IPAD_HEIGHT},
                    {.z = kBigBurstZ, .removesItself = true});
    } else {
        if (name() != kNoPraiseName) offerPraise(parent());
        audio().playEffect("PARTICLE 1.mp3");
        AddParticle(this, "ToolCompleteParticle.plist", burstPosition_,
                    {.z = kSmallBurstZ, .removesItself = true});
    }

    if (!leavesAfterBurst_) return;
    // Interval 0 checks on each update. The particles remove themselves, so an empty layer means
    // the burst is over.
    scheduleEvery("leave", 0, [this] {
        if (sortedChildren().empty()) removeFromParent();
    });
}

void setParticle(Node* node, Vec2 position, float wait, Burst burst, int z) {
    // A new layer for each call, so its timer cannot merge with another burst's.
    auto* layer = node->addChild(make<ParticleSetup>(), z);
    layer->leaveAfterBurst();
    layer->ResetParticle(burst, position, wait);
}

}  // namespace wembleton
