#pragma once

#include <optional>
#include <type_traits>

#include "framework/nodes/celebration.h"
#include "levels/shared/drag.h"
#include "screens/level_step.h"

namespace wembleton {

/// What a step of a level lays out before its own pieces. The levels differ in the z of each piece
/// and in their timings, and each step passes those of its level.
struct StepFrame {
    /// Fills the canvas from below everything else. Empty for a step that lays out its own room.
    std::string_view background;
    /// The overlay of the hand and the rings that show what to do.
    int hintZ = 0;
    /// A layer for bursts of praise; none without a z.
    std::optional<int> celebrationZ;
    /// None without a z.
    std::optional<int> panelZ = LevelStep::kControlPanelZ;
    /// Which of two pieces at one z lies on top. They are added in this order: the bursts and the
    /// panel where they lie under the hints, the hints, and then the others.
    bool celebrationUnderHints = false;
    bool panelUnderHints = false;
    /// When the back key starts to answer; by default it stays off.
    std::optional<float> backKeyAfter;
    /// When `Start_Vocal` speaks the step's first words; by default the step schedules them.
    std::optional<float> introAfter;
};

/// A step of a level with its frame, and one drag at a time. While a finger carries a tool, rubs or
/// cuts, the control panel steps aside, and it is back once the drag ends, either way.
///
///     void Stirring::init() {
///         hints_ = layOutFrame<HintAnimation>({.background = "kitchen.png", .hintZ = 40});
///         spoon_ = createSprite(this, "spoon.png", kSpoonHome);
///     }
///     void Stirring::onTouchesBegan(Vec2) {
///         if (!isDragging() && isTouched(spoon_))
///             beginDrag({.carried = spoon_, .advance = [this] { return isOverPot(); },
///                        .done = [this] { stir(); }, .abandoned = [this] { sendSpoonHome(); }});
///     }
class FramedStep : public LevelStep {
protected:
    /// In place of `LevelStep::init`. Answers the hint overlay; a step whose hints lie among its own
    /// pieces names no overlay, and its frame's `hintZ` goes unused.
    template <class Hints = void>
    Hints* layOutFrame(const StepFrame& frame) {
        LevelStep::init();
        if (!frame.background.empty()) background_ = createBackground(this, frame.background);
        const auto addCelebration = [&] {
            celebration_ = addChild(make<ParticleSetup>(), *frame.celebrationZ);
        };
        const auto addPanel = [&] { addControlPanel(*frame.panelZ); };
        if (frame.celebrationZ && frame.celebrationUnderHints) addCelebration();
        if (frame.panelZ && frame.panelUnderHints) addPanel();
        Hints* hints = nullptr;
        if constexpr (!std::is_void_v<Hints>) hints = addChild(make<Hints>(), frame.hintZ);
        if (frame.celebrationZ && !frame.celebrationUnderHints) addCelebration();
        if (frame.panelZ && !frame.panelUnderHints) addPanel();
        if (frame.backKeyAfter) enableKeyBackAfter(*frame.backKeyAfter);
        if (frame.introAfter) scheduleIntro(*frame.introAfter);
        return hints;
    }

    /// The control panel, if there is one, steps aside until the drag ends.
    void beginDrag(Drag drag);
    bool isDragging() const { return dragger_.isDragging(); }
    /// The finger's moves and its lifting go to the drag. A step that hears them itself passes them on.
    void onTouchesMoved(Vec2 point) override { moveDrag(point); }
    void onTouchesEnded(Vec2 /*point*/) override { endDrag(); }
    void moveDrag(Vec2 finger) { dragger_.move(finger); }
    void endDrag() { dragger_.release(); }

    Sprite* background_ = nullptr;
    /// Null unless the frame has one.
    ParticleSetup* celebration_ = nullptr;

private:
    Dragger dragger_;
};

}  // namespace wembleton
