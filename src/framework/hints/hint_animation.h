#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// The hint overlay of the first six levels: a sliding hand, a tapping hand, a ring and an arrow.
/// Points are in its own space, and `wait` is the seconds before a hint shows.
class HintAnimation : public Layer {
public:
    /// As a count of rounds.
    static constexpr int kForever = -1;
    /// Turns the tap hand so that it reaches a button by the right edge from the middle of the screen,
    /// and not from beyond the edge.
    static constexpr float kFromTheLeft = 90;
    /// How long a child who has stopped is left to look, before a hand shows the gesture that goes on.
    static constexpr float kIdleHintWait = 2;

    enum class Direction { Down, Up, Right, Left, DownLeft, UpRight, DownRight, UpLeft, None };

    void HideHint();

    /// The hand's top-left corner, where its fingertip is, taps at `position` without end.
    void ShowTapHintHand(Vec2 position, float rotation, float wait);
    /// Where a tap hand turned `kFromTheLeft` rests its fingertip to point at a round button: on the
    /// rim, down and to the left of its middle, so that the whole hand shows beside the button even
    /// where it lies under it.
    Vec2 placeBeside(const Node& button) const;

    // The sliding hand. A move takes whole `seconds`.

    void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int rounds, int seconds);
    void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int rounds, int seconds);
    /// Each round goes there and back twice, and then rests out of sight.
    void DirectionalHandHint(float wait, Vec2 from, Vec2 to, int rounds, int seconds);
    /// Needs two points at least.
    void MultiPointHintAnimation(float wait, const std::vector<Vec2>& points, int rounds, int seconds);
    void BlinkHint(Vec2 position, int rounds) { BlinkHint(position, 0, rounds); }
    void BlinkHint(Vec2 position, float wait, int rounds);
    void MoveHandAtPoint(Vec2 /*position*/) {}

    void RoundHint(Vec2 position, float wait);
    void RoundHint_small(Vec2 position, float wait);
    void HideRoundHint();
    /// For a view that wants to tint it.
    Sprite* roundMarker() const { return roundMarker_; }

    void ShowTapHintArrow(Vec2 position, float rotation, float wait);
    void ShowArrowHint(Vec2 position, float rotation, float wait, Direction nudge);
    void HideArrowHint();

    static void setScalingEffect(Node* node);
    static void StopScalingEffect(Node* node);

protected:
    void init() override;

private:
    void runHand(Vec2 start, float wait, int rounds, Action round);
    void showRound(Vec2 position, float wait, float size);

    Sprite* hand_ = nullptr;
    Sprite* roundMarker_ = nullptr;
    Sprite* tapHand_ = nullptr;
    Sprite* arrow_ = nullptr;
};

}  // namespace wembleton
