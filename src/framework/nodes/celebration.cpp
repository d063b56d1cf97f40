#include "framework/nodes/celebration.h"

#include "framework/globals.h"
#include "framework/toolkit/particles.h"

namespace wembleton {
namespace {

constexpr const char* kBurstTimer = "burst";
constexpr int kBigBurstZ = 9990;
constexpr int kSmallBurstZ = 10000;
constexpr int kOneOffLayerZ = 1000;

}  // namespace

void ParticleSetup::ResetParticle(Burst burst, Vec2 position, float wait) {
    burst_ = burst;
    burstPosition_ = position;
    if (!hasTimer(kBurstTimer)) scheduleOnce(kBurstTimer, wait, [this] { ResetTimer(); });
}

void ParticleSetup::ResetTimer() {
    if (burst_ == Burst::Big) {
        audio().playEffect("PARTICLE.mp3");
        AddParticle(this, "PhaseCompleteParticle.plist", {IPAD_WIDTH / 2, IPAD_HEIGHT}, {.z = kBigBurstZ});
        return;
    }
    if (name() != kNoPraiseName) offerPraise(parent());
    audio().playEffect("PARTICLE 1.mp3");
    AddParticle(this, "ToolCompleteParticle.plist", burstPosition_, {.z = kSmallBurstZ});
}

void setParticle(Node* node, Vec2 position, float wait, Burst burst) {
    node->addChild(make<ParticleSetup>(), kOneOffLayerZ)->ResetParticle(burst, position, wait);
}

}  // namespace wembleton
