#pragma once

#include "framework/hints/hint_animation.h"
#include "levels/shared/framed_step.h"
#include "screens/praise_popup.h"

namespace wembleton {

/// The frame of the fairground treats, the popcorn, the gift box and the coffee: a room, a hint
/// overlay, bursts above it and the control panel, with the back key on after a second.
class GuidedStep : public FramedStep {
protected:
    static constexpr int kHintZ = 40;
    static constexpr int kCelebrationZ = 100;

    /// The first thing that a step's `init` does.
    void initFrame(std::string_view background, int hintZ = kHintZ);

    /// Where `node` stands, in the step's own space.
    Vec2 placeOf(const Node* node) const { return toLocal(node->parent()->toWorld(node->position())); }
    /// Whether the finger is on a hint's ring, or where its sliding hand stops.
    bool isFingerOn(Vec2 mark) const { return distance(touchPoint, mark) < kMarkRadius; }
    /// A small burst on a layer of its own, which leaves with it.
    void burstAt(Vec2 point, float wait = 0) { setParticle(this, point, wait, Burst::Small, kCelebrationZ); }
    /// A small burst with its chime, and the praise popup if that is due.
    void celebrateAt(Vec2 point);

    HintAnimation* hintOverlay = nullptr;

private:
    static constexpr float kMarkRadius = 60;
};

}  // namespace wembleton
