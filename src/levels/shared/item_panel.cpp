/*
 * Lays out a paged board and keeps its arrows, locks and selection frame in line with `ItemPages`.
 * Page turns and selections both end in `showPage`, which refreshes the arrows and the frame.
 */
#include "levels/shared/item_panel.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr float kArrowInset = 35;
constexpr float kArrowRise = 13;
/// The picture is drawn about its middle, and has to reach evenly round the items and the arrows.
constexpr float kBoardRise = 16;
constexpr int kLit = 255;
constexpr int kDimmed = 150;

}  // namespace

// `pages_` is declared after `layout_`, so it can read the columns already moved there; their
// number is the page size.
ItemPanel::ItemPanel(ItemPanelLayout layout, ItemPanelStock stock)
    : layout_(std::move(layout)), stock_(std::move(stock)), pages_(std::ssize(layout_.columns)) {}

void ItemPanel::init() {
    const float arrowY = layout_.boardY + kArrowRise;
    board_ = createSprite(this, "CommonPanel.png", {kCanvasCenter.x, layout_.boardY + kBoardRise});
    nextArrow_ = createSprite(this, "CommonPanel_Next.png", {IPAD_WIDTH - kArrowInset, arrowY});
    previousArrow_ = createSprite(this, "CommonPanel_Previous.png", {kArrowInset, arrowY});
    // Made before the items, so it lies beneath them.
    selectionFrame_ = createSprite(this, "CommonSelectedItem.png", kParked);

    locks_ = add<VideoLockedFamily>(1, stock_.count, stock_.keyOf);
    for (int item = 1; item <= stock_.count; ++item) {
        // With 4 columns, item 6 has slot 2 and takes `columns[1]`.
        const float x = layout_.columns[pages_.slotOf(item) - 1];
        Sprite* sprite = createSprite(this, stock_.pictureOf(item), {x, layout_.itemY});
        pages_.add(sprite);
        if (!stock_.costsVideo(item)) continue;
        locks_->lock(item, sprite, sprite->size().center() + layout_.badgeOffset, layout_.badgeScale);
    }
    showPage(1);
}

bool ItemPanel::turnPageAt(Vec2 point) {
    for (Sprite* arrow : {nextArrow_, previousArrow_}) {
        // Opacity doubles as the arrow's state: a dimmed arrow stays visible but does not answer.
        if (arrow->opacity() != kLit || !holds(arrow, point)) continue;
        audio().playEffect(layout_.pageSound);
        TapEffect(arrow);
        showPage(pages_.page() + (arrow == nextArrow_ ? 1 : -1));
        return true;
    }
    return false;
}

bool ItemPanel::offerVideoFor(int item) {
    return locks_->offerVideo(item, "otherbutton.mp3");
}

void ItemPanel::select(int item) {
    audio().playEffect("tap selection from panel.mp3");
    selected_ = item;
    // Showing the same page again moves the frame to the new item.
    showPage(pages_.page());
}

void ItemPanel::showPage(int page) {
    pages_.showPage(page);
    previousArrow_->setOpacity(page > 1 ? kLit : kDimmed);
    nextArrow_->setOpacity(page < pages_.pageCount() ? kLit : kDimmed);
    // A hidden item keeps its position, so without this test the frame would surround another
    // page's item.
    const bool isSelectionShown = selected_ != kNoItem && pages_.item(selected_)->isVisible();
    selectionFrame_->setPosition(isSelectionShown ? pages_.item(selected_)->position() : kParked);
}

}  // namespace wembleton
