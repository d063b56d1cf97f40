/*
 * Gives its steps a common frame and praise; `initFrame` must run first, as it makes the layer
 * that `celebrateAt` uses.
 */
#include "levels/shared/guided_step.h"

namespace wembleton {

void GuidedStep::initFrame(std::string_view background, int hintZ) {
    // With `hintZ` at 100, level with the bursts, this order puts hints on top.
    hintOverlay = layOutFrame<HintAnimation>({.background = background,
                                              .hintZ = hintZ,
                                              .celebrationZ = kCelebrationZ,
                                              .celebrationUnderHints = true,
                                              .backKeyAfter = 1});
}

void GuidedStep::celebrateAt(Vec2 point) {
    celebration_->ResetParticle(Burst::Small, point, 0);
    CallGreatJobPopup(this, 0);
}

}  // namespace wembleton
