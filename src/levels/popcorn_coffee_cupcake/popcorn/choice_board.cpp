/*
 * Lays out four numbered tiles, tells its owner which one a point hits, and flies away after a
 * choice. The owner passes the touches on and calls choose() itself.
 */
#include "levels/popcorn_coffee_cupcake/popcorn/choice_board.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

// Any height but 0 makes isAway() true, so tileAt() stays silent after the flight.
constexpr Vec2 kGoneForGood{0, 5e6};
constexpr float kBadgeScale = 1.1f;

}  // namespace

void ChoiceBoard::init() {
    createSprite(this, "Complete_PopupBg.png", {512, 384})->setScale(stock_.dimmerScale);
    createSprite(this, "PV_Panel.png", {515, 403});
    for (const Vec2 place : kTilePlaces) {
        Sprite* tile = addChild(stock_.makeTile(tiles_.itemCount() + 1));
        tile->setPosition(place);
        tiles_.add(tile);
    }
    tiles_.showPage(1);

    locks_ = add<VideoLockedFamily>(1, kTileCount, stock_.keyOf);
    Sprite* lastTile = tiles_.item(kTileCount);
    locks_->lock(kTileCount, lastTile, lastTile->size().center(), kBadgeScale);
}

int ChoiceBoard::tileAt(Vec2 point) const {
    return isAway() || isBusy() ? kNoTile : tiles_.itemAt(point);
}

bool ChoiceBoard::offerVideoFor(int tile) {
    return locks_->offerVideo(tile, "Other button.mp3");
}

void ChoiceBoard::choose(int tile) {
    TapButtonSound();
    tiles_.item(tile)->run(scaleTo(0.2f, 1.1f), rotateBy(0.1f, 5), rotateBy(0.1f, -10), rotateBy(0.1f, 5),
                           scaleTo(0.2f, 1));
    // Run on the board itself, so it is busy from the tap on and a second choice is refused even
    // during the one-second delay.
    run(delay(1), SoundAction("Panel Exit.mp3", 0.39f), backOut(moveTo(1, kGoneForGood)));
}

}  // namespace wembleton
