/*
 * Gives the panels of the level their shared place, button states and paging; whether a button is
 * lit is stored in its opacity alone, so fading a button also switches it off.
 */
#include "levels/slushy_icecandy/slushy/panel.h"

#include <algorithm>

namespace wembleton {

SlushyPanel::SlushyPanel(SlushyLevel& level) : level_(level) {
    setPosition(kOrigin);
}

void setLit(Node* button, bool lit) {
    button->setOpacity(lit ? 255 : kDimmed);
}

bool isLit(const Node* button) {
    return button->opacity() == 255;
}

bool isOnLit(const Node* button, Vec2 point) {
    return button->isVisible() && isLit(button) && button->box().contains(point);
}

bool isOnIdle(const Node* button, Vec2 point) {
    return !button->isBusy() && isOnLit(button, point);
}

Action swell() {
    return sequence(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1));
}

Vec2 fromBottom(float x, float y) {
    // The drop is at least 145: with a HeightAdjust of 100, y = 300 becomes 155, with 180 it
    // becomes 120.
    constexpr float kLeastDrop = 145;
    return {x, y - std::max(HeightAdjust, kLeastDrop)};
}

void turnPage(ItemPages& pages, int step) {
    constexpr int kGrowTag = 1;
    pages.showPage(pages.page() + step);
    for (int number = 1; number <= pages.itemCount(); ++number) {
        Sprite* thumbnail = pages.item(number);
        if (!thumbnail->isVisible()) continue;
        // Ends a growth still under way from a quick earlier page turn, without touching the
        // thumbnail's other actions.
        thumbnail->stopActionsTagged(kGrowTag);
        thumbnail->setScale(0);
        thumbnail->runTagged(kGrowTag, scaleTo(0.5f, 1));
    }
}

void lightArrows(const ItemPages& pages, Node* back, Node* forward) {
    setLit(back, pages.page() > 1);
    setLit(forward, pages.page() < pages.pageCount());
}

}  // namespace wembleton
