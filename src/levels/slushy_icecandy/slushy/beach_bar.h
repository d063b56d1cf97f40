#pragma once

#include "framework/hints/hint_animation.h"
#include "levels/shared/framed_step.h"

namespace wembleton {

/// The place where the slushy is made and drunk: a bar by the sea, with a boy and a girl behind it.
class BeachBar : public FramedStep {
protected:
    static constexpr int kOverlayZ = 100;

    /// What differs between the two scenes.
    struct Staging {
        bool hasSun = false;
        /// How far the children are raised.
        float lift = 0;
        /// Whether a child stands idle for a while between two gestures.
        bool childrenRest = false;
    };

    explicit BeachBar(Staging staging) : staging_(staging) {}

    /// Builds the scenery and the overlays, and sets `isShare` for the first two seconds.
    void init() override;
    void update(float seconds) override;

    void hideChildren();
    /// One of four words of praise, at random.
    static void praise();

    HintAnimation* hints_ = nullptr;

private:
    void addScenery();
    Skeleton* addChildFigure(const std::string& name, Vec2 position);
    void keepGesturing(Skeleton* child, const char* ownGesture) const;

    Staging staging_;
    Skeleton* boy_ = nullptr;
    Skeleton* girl_ = nullptr;
};

}  // namespace wembleton
