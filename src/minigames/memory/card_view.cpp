/*
 * Builds a card from two sprites and fakes its turning by squeezing one side to no width before
 * the other widens. The back starts at the negated place and slides in when dealt. Whoever turns a
 * card learns that it has finished through the callback, which runs once the new side is at full
 * width.
 */
#include "minigames/memory/card_view.h"

namespace wembleton {
namespace {

constexpr int kDeck = 1;
constexpr int kMatchedOpacity = 100;

}  // namespace

CardView::CardView(Node* table, int type, Vec2 place, float scale)
    : place_(place),
      scale_(scale),
      face_(createSprite(table, kBlankPicture, place)),
      picture_(createSprite(face_, numbered("Card_Type_%d_No_%d.png", kDeck, type), face_->size().center())),
      back_(createSprite(table, kBlankPicture, {-place.x, -place.y})),
      questionMark_(createSprite(back_, "Memory_QUE.png", back_->size().center())) {
    face_->setScale(0, scale);
    back_->setScale(scale);
}

// A back that is turned away keeps its position, so the width test is what stops a face-up card
// from being hit.
bool CardView::isBackReachedBy(const Rect& finger) const {
    return back_->scaleX() > 0 && back_->box().intersects(finger);
}

void CardView::deal(float wait) {
    back_->run(delay(wait), backOut(moveTo(0.2f, place_)));
}

void CardView::turnUp(Callback turned) {
    flip(back_, face_, 0.25f, std::move(turned));
}

void CardView::turnDown(Callback turned) {
    flip(face_, back_, 0.2f, std::move(turned));
}

// The picture waits 0.3 seconds, the 0.1 + 0.2 that the face spends swelling, so that both fade
// together.
void CardView::showMatched() {
    face_->stopActions();
    face_->run(scaleTo(0.1f, scale_ + 0.1f), scaleTo(0.2f, scale_), fadeTo(0.5f, kMatchedOpacity));
    picture_->run(delay(0.3f), fadeTo(0.5f, kMatchedOpacity));
}

void CardView::flip(Node* from, Node* to, float halfSeconds, Callback turned) {
    from->run(scaleTo(halfSeconds, 0, scale_));
    to->run(delay(halfSeconds), scaleTo(halfSeconds, scale_), std::move(turned));
}

}  // namespace wembleton
