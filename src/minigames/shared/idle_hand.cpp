#include "minigames/shared/idle_hand.h"

#include <algorithm>

#include "framework/hints/hint_animation.h"
#include "framework/popup.h"

namespace wembleton {
namespace {

constexpr float kLookEvery = 0.25f;
/// Where the fingertip lies across the picture, which reaches down to the right from it.
constexpr Vec2 kFingertip{0.1f, 0.9f};

bool isUnderAPopup(const Node* hand) {
    return std::ranges::any_of(hand->parent()->children(), [](const Node* node) {
        return node->isVisible() && dynamic_cast<const Popup*>(node);
    });
}

}  // namespace

void IdleHand::init() {
    hand_ = createSprite(this, "Common_Indication_Hand.png", kParked);
    hand_->setAnchor(kFingertip);
    scheduleEvery("look", kLookEvery, [this] { look(); });
}

void IdleHand::touched() {
    stopAndPark(hand_);
    shown_.reset();
    waited_ = 0;
}

void IdleHand::look() {
    const std::optional<HandMove> move = isUnderAPopup(this) ? std::nullopt : nextMove_();
    if (!move) {
        touched();
        return;
    }
    waited_ += kLookEvery;
    if (waited_ >= HintAnimation::kIdleHintWait && move != shown_) show(*move);
}

void IdleHand::show(const HandMove& move) {
    shown_ = move;
    hand_->stopActions();
    hand_->setPosition(move.from);
    hand_->setScale(1);
    // By the screen's right edge it is mirrored, and reaches in from the left rather than off the screen.
    const bool isMirrored = toWorld(move.from).x + (1 - kFingertip.x) * hand_->width() > IPAD_WIDTH1;
    hand_->setFlippedX(isMirrored);
    hand_->setAnchor(isMirrored ? Vec2{1 - kFingertip.x, kFingertip.y} : kFingertip);
    hand_->setOpacity(255);
    if (move.to) {
        hand_->run(forever(placeAt(move.from), fadeIn(0), scaleTo(0.2f, 0.8f), moveTo(0.8f, *move.to),
                           scaleTo(0.2f, 1), delay(0.3f), fadeOut(0), delay(0.4f)));
    } else {
        hand_->run(pulse(0.3f, 0.8f));
    }
}

}  // namespace wembleton
