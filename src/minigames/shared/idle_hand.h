#pragma once

#include <optional>

#include "framework/toolkit.h"

namespace wembleton {

/// What the hand shows, in its parent's space: a tap at `from`, or a drag from there to `to`.
struct HandMove {
    Vec2 from;
    std::optional<Vec2> to;

    bool operator==(const HandMove&) const = default;
};

/// The pointing hand of a mini-game. Once the child could make a move and has touched nothing for a
/// while, it shows one; it goes at the next touch, or as soon as there is no move to make.
class IdleHand : public Node {
public:
    /// Answers a sensible move, or nothing while the child cannot make one. It is asked often.
    using NextMove = std::function<std::optional<HandMove>()>;

    explicit IdleHand(NextMove nextMove) : nextMove_(std::move(nextMove)) {}

    /// The child touched the screen: the hand goes, and the wait starts again.
    void touched();

protected:
    void init() override;

private:
    void look();
    void show(const HandMove& move);

    NextMove nextMove_;
    Sprite* hand_ = nullptr;
    std::optional<HandMove> shown_;
    float waited_ = 0;
};

}  // namespace wembleton
