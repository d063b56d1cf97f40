/*
 * Lays out cards two to a page and handles page turns, locked cards and the final choice for the
 * step that owns it. The step passes its touches in: turnPageAt answers for the arrows, freeCardAt
 * for the cards. Once a card is chosen, keepOnly clears the rest away.
 */
#include "levels/snowcone_cottoncandy/card_pager.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr float kCardScale = 0.8f;
constexpr float kBadgeScale = 1.2f;
constexpr int kLit = 255;
constexpr int kDimmed = 100;

}  // namespace

CardPager::CardPager(int count, AddCard addCard, VideoLockedFamily::KeyOf keyOf)
    : count_(count),
      addCard_(std::move(addCard)),
      locks_(make<VideoLockedFamily>(1, count, std::move(keyOf))) {}

void CardPager::init() {
    addChild(locks_);
    for (int number = 1; number <= count_; ++number) {
        const bool isEven = number % 2 == 0;
        Sprite* sprite = addCard_(this, number, isEven ? kRightPlace : kLeftPlace);
        sprite->setScale(kCardScale);
        pages_.add(sprite);
        if (isEven) locks_->lock(number, sprite, sprite->size().center(), kBadgeScale);
    }
    pageNextButton = createSprite(this, "CommonPanel_Next.png", {735, 498});
    pagePrevButton = createSprite(this, "CommonPanel_Previous.png", {38, 482});
    // Comes last because it sets the opacity of both arrows.
    showPage(1);
}

bool CardPager::turnPageAt(Vec2 point) {
    for (const auto& [arrow, step] : {std::pair{pagePrevButton, -1}, std::pair{pageNextButton, 1}}) {
        // Opacity doubles as the arrow's state. On page 1 the previous arrow is at 100, so a tap
        // there is ignored and the page cannot drop to 0.
        if (arrow->opacity() != kLit || !arrow->box().contains(point)) continue;
        TapSound();
        arrow->run(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1));
        showPage(pages_.page() + step);
        return true;
    }
    return false;
}

int CardPager::freeCardAt(Vec2 point) {
    const int number = pages_.itemAt(point);
    // A locked card gives the same answer as a miss, so the caller needs no check of its own.
    return locks_->offerVideo(number, "otherbutton.mp3") ? kNoCard : number;
}

void CardPager::keepOnly(int number, Vec2 place) {
    TapButtonSound();
    pages_.hideItems();
    pageNextButton->hide();
    pagePrevButton->hide();
    // Hiding the items took this card too, so it has to be shown again.
    card(number)->show();
    // Takes 1.5 s in all: 0.5 s to the centre while growing from 0.8 to 1, then 1 s to the place.
    card(number)->run(together(moveTo(0.5f, kCanvasCenter), scaleTo(0.5f, 1)), moveTo(1, place));
}

void CardPager::showPage(int page) {
    pages_.showPage(page);
    pagePrevButton->setOpacity(page > 1 ? kLit : kDimmed);
    pageNextButton->setOpacity(page < pages_.pageCount() ? kLit : kDimmed);
}

}  // namespace wembleton
