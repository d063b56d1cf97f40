/*
 * Keeps all items in one list and works out pages and slots from their numbers, using visibility
 * to decide what a point can hit.
 */
#include "levels/shared/item_pages.h"

#include <algorithm>

namespace wembleton {
namespace {

bool isShownAt(const Node* node, Vec2 point) {
    return node && node->isVisible() && node->box().contains(point);
}

}  // namespace

void ItemPages::add(Sprite* item) {
    item->hide();
    items_.push_back(item);
}

void ItemPages::setArrows(Node* back, Node* forward) {
    back_ = back;
    forward_ = forward;
}

void ItemPages::showPage(int page) {
    // The lower bound is applied last, so an empty picker, with 0 pages, still stands on page 1.
    page_ = std::max(1, std::min(page, pageCount()));
    // With 4 items a page, index 5 gives 5 / 4 + 1 = page 2.
    for (int index = 0; index < itemCount(); ++index)
        items_[index]->setVisible(index / perPage_ + 1 == page_);
    if (back_) back_->setVisible(page_ > 1);
    if (forward_) forward_->setVisible(page_ < pageCount());
}

void ItemPages::hideItems() {
    for (Sprite* each : items_) each->hide();
}

void ItemPages::dimOnly(int number, int opacity) {
    for (Sprite* each : items_) each->setOpacity(255);
    if (number > 0) item(number)->setOpacity(opacity);
}

int ItemPages::itemAt(Vec2 point) const {
    // Items of different pages may share a place, so hidden ones are passed over.
    for (int number = 1; number <= itemCount(); ++number) {
        if (isShownAt(item(number), point)) return number;
    }
    return 0;
}

Node* ItemPages::turnAt(Vec2 point) {
    for (const auto& [arrow, step] : {std::pair{back_, -1}, std::pair{forward_, 1}}) {
        if (!isShownAt(arrow, point)) continue;
        showPage(page_ + step);
        return arrow;
    }
    return nullptr;
}

const Node* ItemPages::wayTo(int number, const Node* back, const Node* forward) const {
    // With 4 items a page, item 4 is on page 1 and item 5 on page 2.
    const int page = (number - 1) / perPage_ + 1;
    if (page == page_) return item(number);
    return page < page_ ? back : forward;
}

}  // namespace wembleton
