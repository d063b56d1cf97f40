/*
 * Shows one tab's thumbnails at a time, four to a page, and reports the one the child taps. All
 * the thumbnails are made at the start, on one shelf per tab, and opening a tab only changes which
 * are visible. openTab_ decides whether touches are taken at all and which shelf they reach.
 * Points come in from the parent's space and are shifted by the tray's own position before they
 * are compared.
 */
#include "levels/slushy_icecandy/slushy/decoration_tray.h"

#include "levels/slushy_icecandy/slushy/straws.h"

namespace wembleton {
namespace {

constexpr int kStickerCount = 20;
constexpr float kSlotColumns[] = {159, 312, 466, 620};
constexpr float kSlotRow = 262;
constexpr float kOpenHeight = -15;
constexpr float kClosingDrop = 500;
constexpr int kWiggleTag = 2;

}  // namespace

void DecorationTray::init() {
    setY(-kClosingDrop);
    createSprite(this, "SM_panel.png", fromBottom(384, 256));
    nextArrow_ = createSprite(this, "SM_next.png", fromBottom(734, 270));
    backArrow_ = createSprite(this, "SM_back.png", fromBottom(38, 270));
    addShelf(DecorationTab::Straws, "SM_StrawTH%d.png", kStrawCount, 16);
    addShelf(DecorationTab::StrawStickers, "SM_StrawStickerTH%d.png", kStickerCount, 17);
    addShelf(DecorationTab::Stickers, "SM_StickerTH%d.png", kStickerCount, 17);
}

/// The last item of each page costs a video, and so does every item after `lastOfFreeRun`.
void DecorationTray::addShelf(DecorationTab tab, const char* pictures, int count, int lastOfFreeRun) {
    Shelf& shelf = shelves_[tab];
    shelf.locks = add<VideoLockedFamily>(
        1, count, [tab](int item) { return keys::Tool_Sub_Slushy(static_cast<int>(tab), item).name(); });
    for (int item = 1; item <= count; ++item) {
        // Slots count from 1 and start again on each page, so item 6 stands in slot 2, at x 312.
        const int slot = shelf.pages.slotOf(item);
        Sprite* thumbnail =
            createSprite(this, numbered(pictures, item), fromBottom(kSlotColumns[slot - 1], kSlotRow));
        shelf.pages.add(thumbnail);
        // With 20 stickers and a free run up to 17, this locks 4, 8, 12 and 16 as page ends, and
        // then 18, 19 and 20.
        if (slot == std::ssize(kSlotColumns) || item > lastOfFreeRun) {
            shelf.locks->lock(item, thumbnail, thumbnail->size().center() + Vec2{40, 0}, 0.75f);
        }
    }
}

void DecorationTray::open(DecorationTab tab) {
    openTab_ = tab;
    // The shelves share the same four places, so all are cleared before one page is shown.
    for (auto& [each, shelf] : shelves_) shelf.pages.hideItems();
    ItemPages& pages = shelves_[tab].pages;
    pages.showPage(1);
    lightArrows(pages, backArrow_, nextArrow_);

    // An open tray at -15 jumps to -515 and slides back up, so a change of tab looks like a fresh
    // tray. The target is absolute, so the tray ends at -15 wherever it started.
    setY(y() - kClosingDrop);
    run(together(moveTo(kSlideSeconds, {0, kOpenHeight}), SoundAction("object in.mp3", 0.31f)));
}

void DecorationTray::close() {
    openTab_.reset();
    setY(y() - kClosingDrop);
    audio().playEffect("object out.mp3");
}

Vec2 DecorationTray::wayToItem(int item) const {
    const ItemPages& pages = shelves_.at(openTab_.value_or(DecorationTab::Straws)).pages;
    return position() + pages.wayTo(item, backArrow_, nextArrow_)->position();
}

// A thumbnail that is still wiggling counts as no hit, and the caller may offer the touch
// elsewhere.
bool DecorationTray::pressAt(Vec2 point) {
    if (!openTab_) return false;
    // With the tray at y -15, a touch at y 247 becomes 262.
    point -= position();
    const ItemPages& pages = shelves_[*openTab_].pages;
    const int item = pages.itemAt(point);
    if (isOnIdle(nextArrow_, point)) {
        pressArrow(nextArrow_, 1);
    } else if (isOnIdle(backArrow_, point)) {
        pressArrow(backArrow_, -1);
    } else if (item != 0 && !pages.item(item)->isBusy()) {
        tapThumbnail(*openTab_, item);
    } else {
        return false;
    }
    return true;
}

void DecorationTray::pressArrow(Sprite* arrow, int step) {
    TapSound();
    arrow->run(swell(), [this, step] {
        // The page turns only after the arrow's swell, and the tray may have been closed by then.
        if (!openTab_) return;
        ItemPages& pages = shelves_[*openTab_].pages;
        turnPage(pages, step);
        lightArrows(pages, backArrow_, nextArrow_);
        // Called last, so that a hand is aimed by the new page.
        turned_();
    });
}

void DecorationTray::tapThumbnail(DecorationTab tab, int item) {
    TapButtonSound();
    Shelf& shelf = shelves_[tab];
    if (shelf.locks->isLocked(item)) return shelf.locks->requestVideo(item);
    // Only one thumbnail of a tab wiggles at a time. A tap on a locked item has returned above and
    // leaves the earlier choice wiggling.
    stopWiggling(tab);
    shelf.pages.item(item)->runTagged(kWiggleTag, forever(rotateTo(1, 20), rotateTo(1, -20)));
    chosen_(tab, item);
}

void DecorationTray::stopWiggling(DecorationTab tab) {
    const ItemPages& pages = shelves_[tab].pages;
    for (int item = 1; item <= pages.itemCount(); ++item) {
        pages.item(item)->stopActionsTagged(kWiggleTag);
        // Stopping the action leaves the thumbnail at whatever angle it had reached, so it is set
        // straight.
        pages.item(item)->setRotation(0);
    }
}

}  // namespace wembleton
