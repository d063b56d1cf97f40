/*
 * Shows gesture hints with four sprites that are made once and reused, parked far off the canvas
 * while idle. A show method stops what its sprite was doing, places it and runs a new chain of
 * actions that begins with the wait. The sliding hints differ only in the round they build and
 * pass to one shared runner. Each sprite carries one hint at a time, so a new one replaces the
 * last.
 */
#include "framework/hints/hint_animation.h"

#include "framework/toolkit/effects.h"
#include "framework/toolkit/factories.h"
#include "framework/toolkit/motions.h"

namespace wembleton {
namespace {

constexpr const char* kHandPicture = "Indication Hand.png";
constexpr Vec2 kUnusedSpot{1000000, 1000000};
constexpr Vec2 kRestingSpot{10000, 10000};
constexpr Vec2 kFadedSpot{10000, 100000};
constexpr int kArrowZ = 20;
constexpr int kRoundMarkerZ = 100000;

/// The sliding hand is held level with its fingertip, which lies this far to the left.
constexpr Vec2 kLevelWithFingertip{0.5f, 0.95f};
// Added to each target, since the hand is placed by the middle of its width: to touch (300, 200)
// it stands at (350, 200).
constexpr Vec2 kFingerShift{50, 0};

constexpr float kNudgeLength = 15;
/// In the order of `Direction`.
constexpr Vec2 kNudges[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {0, 0}};

// The actions stop first, or a move still under way would carry the sprite off the spot again.
void stopAt(Sprite* sprite, Vec2 spot) {
    sprite->stopActions();
    sprite->setPosition(spot);
}

void fadeAway(Sprite* sprite) {
    stopAt(sprite, kFadedSpot);
    sprite->setOpacity(0);
}

// Takes unshifted points and adds the finger shift itself, whereas `jumpBackUnseen` expects a
// start that is already shifted.
Action thereAndBack(Vec2 from, Vec2 to, float seconds) {
    return sequence(moveTo(seconds, to + kFingerShift), moveTo(seconds, from + kFingerShift));
}

Action jumpBackUnseen(Vec2 start) {
    return sequence(vanish(), placeAt(start), delay(0.2f), appear());
}

}  // namespace

void HintAnimation::init() {
    hand_ = createSprite(this, kHandPicture, kUnusedSpot);
    hand_->setAnchor(kLevelWithFingertip);
    hand_->setOpacity(0);
    roundMarker_ = createSprite(this, "Common_Indication_Round.png", kUnusedSpot);
    roundMarker_->setOpacity(0);
    tapHand_ = createSprite(this, kHandPicture, kRestingSpot);
    tapHand_->setAnchor({0, 1});
    tapHand_->hide();
    arrow_ = createSprite(this, "Common_ArrowIndication.png", kRestingSpot, kArrowZ);
}

void HintAnimation::HideHint() {
    fadeAway(hand_);
    HideRoundHint();
    HideArrowHint();
    // `ShowTapHintArrow` hangs the arrow from its top edge and `ShowArrowHint` doesn't set the
    // anchor, so the centre is restored here.
    arrow_->setAnchor({0.5f, 0.5f});
    stopAt(tapHand_, kRestingSpot);
}

// The hand shrinks about its top-left corner, so the fingertip stays on `position` through each
// one-second tap.
void HintAnimation::ShowTapHintHand(Vec2 position, float rotation, float wait) {
    stopAt(tapHand_, position);
    tapHand_->hide();
    tapHand_->setRotation(rotation);
    tapHand_->run(delay(wait), appear(),
                  forever(scaleTo(0.3f, 0.8f), delay(0.1f), scaleTo(0.3f, 1), delay(0.3f)));
}

// The button's position is in its parent's space, so the point goes through world space into the
// overlay's. A 100 by 100 button at (600, 300) gives (572, 280) before that. The button must have
// a parent.
Vec2 HintAnimation::placeBeside(const Node& button) const {
    const Vec2 rim = button.position() - Vec2{0.28f * button.width(), 0.2f * button.height()};
    return toLocal(button.parent()->toWorld(rim));
}

// A negative `rounds` repeats without end, so the final parking is reached only by a counted hint.
// The instant fade-in undoes the zero opacity that `HideHint` leaves.
void HintAnimation::runHand(Vec2 start, float wait, int rounds, Action round) {
    stopAt(hand_, start);
    // The last hint may have been stopped in the gap between two rounds, with the hand hidden.
    hand_->run(delay(wait), fadeIn(0), appear(), repeat(rounds < 0 ? kEndless : rounds, std::move(round)),
               placeAt(kRestingSpot));
}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int rounds, int seconds) {
    const Vec2 start = from + kFingerShift;
    runHand(start, wait, rounds, sequence(moveTo(seconds, to + kFingerShift), jumpBackUnseen(start)));
}

void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int rounds, int seconds) {
    runHand(from + kFingerShift, wait, rounds, thereAndBack(from, to, seconds));
}

// Each round ends faded out, so the next one starts by restoring the opacity. With `seconds` 1 a
// round lasts 4 s of moves, 0.2 s of fading and 2 s of rest.
void HintAnimation::DirectionalHandHint(float wait, Vec2 from, Vec2 to, int rounds, int seconds) {
    runHand(
        from + kFingerShift, wait, rounds,
        sequence(fadeIn(0), repeat(2, thereAndBack(from, to, seconds)), fadeOut(0.2f), delay(2 * seconds)));
}

void HintAnimation::MultiPointHintAnimation(float wait, const std::vector<Vec2>& points, int rounds,
                                            int seconds) {
    // Too few points leave the hand as it is, with any earlier hint still running.
    if (points.size() < 2) return;
    const Vec2 start = points.front() + kFingerShift;
    std::vector<Action> walk;
    // Every leg takes `seconds`, however long it is, so the hand moves faster between distant
    // points.
    for (std::size_t i = 1; i < points.size(); ++i) walk.push_back(moveTo(seconds, points[i] + kFingerShift));
    walk.push_back(jumpBackUnseen(start));
    runHand(start, wait, rounds, sequence(std::move(walk)));
}

void HintAnimation::BlinkHint(Vec2 position, float wait, int rounds) {
    runHand(position + kFingerShift, wait, rounds, sequence(fadeIn(0.5f), fadeOut(0.5f)));
}

void HintAnimation::RoundHint(Vec2 position, float wait) {
    showRound(position, wait, 1);
}

void HintAnimation::RoundHint_small(Vec2 position, float wait) {
    showRound(position, wait, 0.5f);
}

void HintAnimation::showRound(Vec2 position, float wait, float size) {
    const float wide = 0.8f * size;
    const float narrow = 0.3f * size;
    stopAt(roundMarker_, position);
    roundMarker_->setScale(size);
    roundMarker_->setZ(kRoundMarkerZ);
    roundMarker_->show();
    roundMarker_->run(delay(wait), fadeIn(0.01f), scaleTo(0, wide));
    // The pulse is a run of its own, apart from the wait and the fade-in. The small ring swings
    // between 0.4 and 0.15, the large one between 0.8 and 0.3.
    roundMarker_->run(forever(scaleTo(0.5f, narrow), delay(0.01f), scaleTo(0.5f, wide), delay(0.01f)));
}

void HintAnimation::HideRoundHint() {
    fadeAway(roundMarker_);
}

void HintAnimation::ShowTapHintArrow(Vec2 position, float rotation, float wait) {
    arrow_->stopActions();
    arrow_->setAnchor({0.5f, 1});
    arrow_->setRotation(rotation);
    arrow_->run(delay(wait), placeAt(position), pulse(0.3f, 0.8f));
}

void HintAnimation::ShowArrowHint(Vec2 position, float rotation, float wait, Direction nudge) {
    arrow_->stopActions();
    arrow_->setRotation(rotation);
    // The direction is used as an index, so the enum and `kNudges` must keep the same order. The
    // length counts per axis: UpRight moves by (15, 15), and None not at all.
    arrow_->run(delay(wait), placeAt(position), bob(0.5f, kNudges[static_cast<int>(nudge)] * kNudgeLength));
}

void HintAnimation::HideArrowHint() {
    stopAt(arrow_, kRestingSpot);
}

void HintAnimation::setScalingEffect(Node* node) {
    ScaleInOutEffect(node);
}

// Stops everything the node is running, not just the scaling, and sets its scale to 1 whatever it
// was before.
void HintAnimation::StopScalingEffect(Node* node) {
    node->stopActions();
    node->setScale(1);
}

}  // namespace wembleton
