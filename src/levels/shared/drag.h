#pragma once

#include <optional>

#include "framework/prelude.h"

namespace wembleton {

/// What a finger does between taking hold of something and letting go: carrying a tool to a target,
/// rubbing, stirring or cutting. It ends in exactly one of `done` and `abandoned`.
struct Drag {
    /// Follows the finger. Null for a tool that keeps to a track of its own.
    Node* carried = nullptr;
    /// Where the finger holds `carried`, from its position.
    Vec2 grip;
    /// Called at every move, after `carried` has followed. Answers whether the goal is reached.
    std::function<bool()> advance;
    /// The goal was reached; the rest of that touch does nothing.
    Callback done;
    /// For a step with a control panel: once the goal is reached, the panel stays aside until the
    /// finger lifts rather than coming back at once. The panel itself comes back at every lift.
    bool panelBackAtLift = false;
    /// The finger was lifted first: the place to send the tool home.
    Callback abandoned;
    /// For a step with a control panel: it steps aside at the first move rather than at the touch.
    bool keepsPanelUntilMoved = false;
};

/// Runs one drag at a time. A step hands it the moves and the end of its touches.
class Dragger {
public:
    bool isDragging() const { return drag_.has_value(); }
    void begin(Drag drag) { drag_ = std::move(drag); }

    void move(Vec2 finger) {
        if (!drag_) return;
        if (drag_->carried) drag_->carried->setPosition(finger - drag_->grip);
        if (drag_->advance()) take().done();
    }
    void release() {
        if (drag_) take().abandoned();
    }

private:
    /// The drag is over before its last callback runs, so that callback may begin another.
    Drag take() { return *std::exchange(drag_, std::nullopt); }

    std::optional<Drag> drag_;
};

}  // namespace wembleton
