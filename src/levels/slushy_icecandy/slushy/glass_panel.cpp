/*
 * Lets the child choose a glass by tapping its thumbnail or dragging it out, and flies it to the
 * plate. Both ways go through pickUp(), which records the choice in Selected_Glass, and then
 * GlassTapAction(), which starts the flight. The glass on the plate stays hidden until the flying
 * one lands and ShowGlass() swaps them. A new choice is refused during the flight.
 */
#include "levels/slushy_icecandy/slushy/glass_panel.h"

#include "levels/slushy_icecandy/slushy/slushy_globals.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

constexpr Vec2 kThumbnailPlaces[kGlassCount] = {{135, 91}, {262, 87}, {391, 89}, {515, 89}, {643, 86}};
constexpr int kVideoGlass = 5;
constexpr int kHintedGlass = 2;
constexpr float kFlightSeconds = 0.5f;
constexpr int kFlyerZ = 100;

// Compares with Selected_Glass at the moment of the call, so the pictures must be asked for again
// after each new choice.
std::string thumbnailPicture(int glass) {
    return numbered(glass == Selected_Glass ? "SM_GlassSelected%d.png" : "SM_PanelGlass%d.png", glass);
}

}  // namespace

void GlassPanel::init() {
    createSprite(this, "SM_panel.png", fromBottom(384, 82));
    addThumbnails();
    addTitle();

    flyer_ = createSprite(this, "SM_G_UpPart1.png", kParked, kFlyerZ);
    flyer_->setScale(0.5f);
    // As a child at depth -1, the back travels with the front and stays behind it.
    flyerBack_ = createSprite(flyer_, "SM_G_BackPart1.png", flyer_->size().center(), -1);
    hintTapAt(thumbnails_.item(kHintedGlass)->position());
}

void GlassPanel::addThumbnails() {
    for (int glass = 1; glass <= kGlassCount; ++glass) {
        const Vec2 place = kThumbnailPlaces[glass - 1];
        thumbnails_.add(createSprite(this, thumbnailPicture(glass), fromBottom(place.x, place.y)));
    }
    thumbnails_.showPage(1);

    // The family runs from 5 to 5, so it holds a single glass.
    locks_ = add<VideoLockedFamily>(kVideoGlass, kVideoGlass,
                                    [](int glass) { return keys::VideoGlass(glass).name(); });
    Sprite* locked = thumbnails_.item(kVideoGlass);
    if (Sprite* badge = locks_->lock(kVideoGlass, locked, locked->size().center())) {
        badge->run(forever(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1), delay(1.5f + randomFloat())));
    }
}

void GlassPanel::addTitle() {
    constexpr Size kBox{350, 140};
    constexpr Vec2 kPlace{381, 830};
    title_ = createLabelTTF(this, "Choose your favourite glass!", 100, kBox, {kPlace.x, 2823});
    title_->setOutline(kBlack, 2);
    // Passes the height of the title's top edge, which is 830 plus half of 140, or 900, above
    // kOrigin.
    const float drop = dropBelowControls(kOrigin.y + kPlace.y + kBox.height / 2);
    title_->run(delay(0.5f), moveTo(1, kPlace - Vec2{0, drop}));
}

// Answers 0 for no glass, for the one already chosen, and for any glass while the flyer is moving.
int GlassPanel::otherGlassAt(Vec2 point) const {
    const int glass = thumbnails_.itemAt(point);
    return glass == Selected_Glass || flyer_->isBusy() ? 0 : glass;
}

void GlassPanel::onTouchesMoved(Vec2 point) {
    if (!dragger_.isDragging()) {
        const int glass = otherGlassAt(point);
        // A locked glass cannot be dragged. Lifting the finger on it asks for the video instead.
        if (glass == 0 || locks_->isLocked(glass)) return;
        pickUp(glass, point);
        // This panel is no step, so it sets the level's buttons aside itself. Any lift drops the
        // glass where the finger left it, and it flies on to the plate.
        level_.setControlsVisible(false);
        dragger_.begin({.carried = flyer_,
                        .advance = [] { return false; },
                        .abandoned =
                            [this] {
                                level_.setControlsVisible(true);
                                GlassTapAction(flyer_->position());
                            }});
    }
    dragger_.move(point);
}

void GlassPanel::onTouchesEnded(Vec2 point) {
    if (dragger_.isDragging()) {
        // The last point is passed on first, so the flight starts from where the finger was
        // lifted.
        dragger_.move(point);
        return dragger_.release();
    }
    const int glass = otherGlassAt(point);
    if (glass == 0) return;
    if (locks_->isLocked(glass)) return locks_->requestVideo(glass);
    pickUp(glass, point);
    GlassTapAction(point);
}

void GlassPanel::pickUp(int glass, Vec2 point) {
    TapButtonSound();
    // Set before the flight, because GlassTapAction() reads it for the thumbnails and for the
    // glass on the plate.
    Selected_Glass = glass;
    flyer_->setPicture(numbered("SM_G_UpPart%d.png", glass));
    flyerBack_->setPicture(numbered("SM_G_BackPart%d.png", glass));
    flyer_->setPosition(point);
}

void GlassPanel::GlassTapAction(Vec2 from) {
    // All thumbnails are redrawn, which clears the mark on the former choice as well as setting
    // the new one.
    for (int glass = 1; glass <= kGlassCount; ++glass) {
        thumbnails_.item(glass)->setPicture(thumbnailPicture(glass));
    }
    level_.hints().HideHint();
    title_->hide();
    plateGlass_.setVisible(false);
    plateGlass_.setShape(Selected_Glass);

    flyer_->setPosition(from);
    // kGlassPlace is in the level's space, so kOrigin is taken off to get the panel's. The
    // celebration and praise below wait as long as the flight lasts.
    flyer_->run(moveTo(kFlightSeconds, kGlassPlace - kOrigin), [this] { ShowGlass(); });
    level_.celebrate({368, 439}, kFlightSeconds);
    level_.Appriciation(kFlightSeconds);
    level_.inviteNext();
}

void GlassPanel::ShowGlass() {
    park(flyer_);
    plateGlass_.setVisible(true);
}

}  // namespace wembleton
