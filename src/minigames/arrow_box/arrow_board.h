#pragma once

#include "framework/toolkit.h"
#include "minigames/arrow_box/arrow_rules.h"

namespace wembleton {

/// Shows an arrow-box puzzle on the canvas and plays its moves out, one at a time.
class ArrowBoard : public Node {
public:
    /// `solved` is called once; the board takes no move after that.
    ArrowBoard(const arrow::Level& level, Callback solved);

    bool isSolved() const { return state_ == State::Solved; }
    /// No move is playing out.
    bool isResting() const { return state_ == State::Resting; }
    const arrow::Puzzle& puzzle() const { return puzzle_; }
    /// In the board's space.
    Vec2 boxCenter(int box) const { return boxes_[box].body->position(); }
    /// `point` is on the canvas.
    std::optional<int> boxAt(Vec2 point) const;
    /// Does nothing while an earlier move is still playing out.
    void Box_Move(int box);

protected:
    void init() override;

private:
    enum class State { Resting, Moving, Solved };

    struct BoxSprites {
        Sprite* body;
        Sprite* arrow;
    };

    void Check_Levels();

    /// Slides the boxes to their cells, and runs the checks `checkDelay` seconds from now.
    void slideBoxes(float checkDelay);
    void runChecks();
    void BOX_ARROW_CHANGE();
    /// Answers whether a box has been sent on its way.
    bool BOX_IN_OUT();
    void LC_Check();

    arrow::Puzzle puzzle_;
    Callback solved_;
    std::vector<BoxSprites> boxes_;
    State state_ = State::Resting;
};

}  // namespace wembleton
