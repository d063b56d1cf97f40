#include "levels/popcorn_coffee_cupcake/gift_box/tile_tray.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr int kTileCount = 8;
constexpr float kFirstTileX = 160;
constexpr float kTileSpacing = 150;
constexpr float kArrowInset = 40;
/// How far the tray's middle waits below the screen's edge.
constexpr float kHiddenDepth = 175;
constexpr Vec2 kRise{0, 400};

constexpr Vec2 kBadgeOffset{25, 0};
/// On the screen, whatever the tile's scale.
constexpr float kBadgeScale = 0.85f;
/// Any darker, and a child no longer sees what the picture is.
constexpr Color kGreyedOut{185, 180, 195};
constexpr int kDisabledOpacity = 110;

/// Tint is not inherited, so each piece gets it; a video badge keeps its colours.
void setGreyedOut(Node* node, bool greyed) {
    node->forEachInTree([greyed](Node& piece) {
        if (piece.tag() != kVideoBadgeTag) piece.setTint(greyed ? kGreyedOut : kWhite);
    });
}

void setEnabled(Sprite* arrow, bool enabled) {
    setGreyedOut(arrow, !enabled);
    arrow->setOpacity(enabled ? 255 : kDisabledOpacity);
}

}  // namespace

Action TileTray::slideIn() {
    return moveBy(kSlideSeconds, kRise);
}

Action TileTray::slideOut() {
    return moveBy(kSlideSeconds, -kRise);
}

void TileTray::init() {
    setY(-kHiddenDepth - HeightAdjust);
    createSprite(this, "CommonPanel.png", {IPAD_WIDTH / 2, 0});
    pagePrevButton = createSprite(this, "CommonPanel_Previous.png", {kArrowInset, 0});
    pageNextButton = createSprite(this, "CommonPanel_Next.png", {IPAD_WIDTH - kArrowInset, 0});
    showPage(1);
}

void TileTray::offer(const Stock& stock) {
    for (int tile = 1; tile <= pages_.itemCount(); ++tile) pages_.item(tile)->removeFromParent();
    pages_ = ItemPages(kTilesPerPage);
    chosen_ = kNoTile;

    // The last stock's locks stay on, so that a reward that comes late unlocks what it was asked for.
    locks_ = add<VideoLockedFamily>(1, kTileCount, [family = stock.family](int tile) {
        return keys::Tool_Sub_PopupcornDeco(family, tile - 1).name();
    });

    for (int number = 1; number <= kTileCount; ++number) {
        const int slot = pages_.slotOf(number);
        Sprite* tile = addChild(stock.makeTile(number));
        tile->setPosition({kFirstTileX + kTileSpacing * (slot - 1), 0});
        tile->setScale(stock.tileScale);
        pages_.add(tile);
        if (slot == kTilesPerPage) {
            locks_->lock(number, tile, tile->size().center() + kBadgeOffset, kBadgeScale / stock.tileScale);
        }
    }
    showPage(1);
}

void TileTray::showPage(int page) {
    pages_.showPage(page);
    setEnabled(pagePrevButton, page > 1);
    setEnabled(pageNextButton, page < pages_.pageCount());
}

int TileTray::tileAt(Vec2 point) const {
    const int tile = pages_.itemAt(point - position());
    return tile == chosen_ ? kNoTile : tile;
}

bool TileTray::offerVideoFor(int tile) {
    return locks_->offerVideo(tile, "Other button.mp3");
}

void TileTray::choose(int tile) {
    if (chosen_ != kNoTile) setGreyedOut(pages_.item(chosen_), false);
    chosen_ = tile;
    setGreyedOut(pages_.item(chosen_), true);
}

bool TileTray::turnPageAt(Vec2 point) {
    // With two pages, one arrow is lit at a time.
    const bool isOnFirstPage = pages_.page() == 1;
    Sprite* arrow = isOnFirstPage ? pageNextButton : pagePrevButton;
    if (!arrow->box().contains(point - position())) return false;

    TapSound();
    showPage(isOnFirstPage ? 2 : 1);
    arrow->run(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1));
    return true;
}

}  // namespace wembleton
