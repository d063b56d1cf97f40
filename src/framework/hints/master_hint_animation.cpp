/*
 * Overlays a view with a hand, rings and arrows that point out what to touch, and remembers where
 * the last touch began so that the view can ask whether it hit a marker. The hand loops through
 * one gesture at a time, built around a common frame of pressing and vanishing. Rings and arrows
 * come in fixed sets, so several spots can be marked at once. Hiding stops the sprites and parks
 * them for reuse.
 */
#include "framework/hints/master_hint_animation.h"

#include "framework/toolkit/factories.h"
#include "framework/toolkit/motions.h"

namespace wembleton {
namespace {

constexpr int kMarkerZ = 99;
constexpr float kHandGlobalZ = 5;
constexpr Vec2 kFingertip{0.3f, 0.9f};
// The hand keeps one speed whatever the distance: 300 points take 1.5 s.
constexpr float kHandSecondsPerPoint = 0.005f;

Action press() {
    return sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1));
}

Action slide(Vec2 from, Vec2 to) {
    return moveTo(distance(from, to) * kHandSecondsPerPoint, to);
}

Action ringPulse(float size = 1) {
    return forever(bounceInOut(sequence(scaleTo(0.3f, 0.7f * size), scaleTo(0.2f, size))));
}

// The two moves cancel out, so the arrow doesn't drift however long it bobs.
Action arrowBob() {
    return forever(bounceInOut(sequence(moveBy(0.5f, {0, 20}), moveBy(0.5f, {0, -20}))));
}

void showMarker(Sprite* marker, Vec2 position, float wait, Action motion) {
    // Ends the marker's earlier loop, which would otherwise go on beside the new one.
    marker->stopActions();
    marker->run(delay(wait), placeAt(position));
    marker->run(std::move(motion));
}

}  // namespace

void MasterHintAnimation::init() {
    setName(kName);
    hand_ = createSprite(this, "HandIndicaiton.png", kParked, kMarkerZ);
    hand_->setAnchor(kFingertip);
    hand_->setGlobalZ(kHandGlobalZ);
    // A view may own six overlays, so the markers rest while parked and move only once shown.
    for (Sprite*& round : rounds_) round = createSprite(this, "RoundIndication.png", kParked, kMarkerZ);
    for (Sprite*& arrow : arrows_) arrow = createSprite(this, "ArrowIndication.png", kParked, kMarkerZ);

    const auto noteTouch = [this](const Touch& touch) {
        lastTouch_ = toLocal(touch.position);
        return true;
    };
    // The touch is only noted, not kept, so the view behind still receives it.
    listenForTouch({.began = noteTouch})->swallows = false;
    input().setEnabled(true);
}

void MasterHintAnimation::repeatGesture(float wait, Vec2 start, Action gesture) {
    hand_->stopActions();
    hand_->hide();
    // The wait lies inside the loop and so comes before every round. With a wait of 1 s and a
    // slide of 200 points, a round takes 1 + 0.3 + 1 + 0.6 + 0.3 = 3.2 s.
    hand_->run(forever(placeAt(start), delay(wait), appear(), press(), std::move(gesture), repeat(2, press()),
                       vanish(), delay(0.3f)));
}

void MasterHintAnimation::ShowHandTappedHint(float wait, Vec2 position) {
    // The empty gesture leaves just the presses, three in a row at the same spot.
    repeatGesture(wait, position, delay(0));
}

void MasterHintAnimation::ShowHandHint(float wait, Vec2 from, Vec2 to) {
    repeatGesture(wait, from, slide(from, to));
}

void MasterHintAnimation::ShowTwoWaysHandHint(float wait, Vec2 from, Vec2 to) {
    repeatGesture(wait, from, sequence(slide(from, to), slide(to, from)));
}

void MasterHintAnimation::ShowHandHint(const std::vector<Vec2>& path) {
    if (path.empty()) return;
    hand_->stopActions();
    hand_->show();
    hand_->setPosition(path.front());
    // A single point has no way to slide, so the hand simply rests there in view.
    if (path.size() < 2) return;

    std::vector<Action> walk = actionList(placeAt(path.front()), delay(0.2f));
    for (std::size_t i = 1; i < path.size(); ++i) walk.push_back(slide(path[i - 1], path[i]));
    hand_->run(forever(sequence(std::move(walk))));
}

void MasterHintAnimation::ShowRoundHint(Vec2 position, float wait) {
    ShowRoundHints({position}, wait);
}

void MasterHintAnimation::ShowSmallRoundHint(Vec2 position, float wait) {
    constexpr float kSmall = 0.5f;
    // The scale is set at once, so the ring starts small instead of shrinking from the size its
    // last hint left.
    rounds_.front()->setScale(kSmall);
    showMarker(rounds_.front(), position, wait, ringPulse(kSmall));
}

void MasterHintAnimation::ShowArrowHint(Vec2 position, float wait) {
    ShowArrowHints({position}, wait);
}

void MasterHintAnimation::ShowRoundHints(const std::vector<Vec2>& positions, float wait) {
    // Positions beyond the number of rings are ignored, and rings beyond the number of positions
    // keep what they were showing.
    for (std::size_t i = 0; i < positions.size() && i < rounds_.size(); ++i) {
        showMarker(rounds_[i], positions[i], wait, ringPulse());
    }
}

void MasterHintAnimation::ShowArrowHints(const std::vector<Vec2>& positions, float wait) {
    for (std::size_t i = 0; i < positions.size() && i < arrows_.size(); ++i) {
        showMarker(arrows_[i], positions[i], wait, arrowBob());
    }
}

void MasterHintAnimation::HideHint() {
    HideHandHint();
    HideRoundHint();
    HideArrowHint();
}

void MasterHintAnimation::HideHandHint() {
    // This stops actions run on the overlay itself; those of the hand are stopped separately.
    stopActions();
    stopAndPark(hand_);
    hand_->hide();
}

void MasterHintAnimation::HideRoundHint() {
    stopActions();
    for (Sprite* round : rounds_) stopAndPark(round);
}

void MasterHintAnimation::HideArrowHint() {
    for (Sprite* arrow : arrows_) stopAndPark(arrow);
}

bool MasterHintAnimation::isAtArrow(Vec2 point) const {
    constexpr Vec2 kUnderTip{0, -90};
    // The second test also accepts a touch up to 90 points below the box: with its lower edge at y
    // 200, a touch at y 150 is tested as 240.
    return arrowBox().contains(point) || arrowBox().contains(point - kUnderTip);
}

// Rings come first and arrows after them, so index `kMarkerCount` is the first arrow; an index
// outside both sets answers false. The touch is stored in the overlay's space, the same one that
// the markers' boxes are in, and it stays after the finger lifts.
bool MasterHintAnimation::isHintTapped(int index) const {
    if (index < 0 || index >= 2 * kMarkerCount) return false;
    const Sprite* marker = index < kMarkerCount ? rounds_[index] : arrows_[index - kMarkerCount];
    return marker->box().contains(lastTouch_);
}

}  // namespace wembleton
