/*
 * Sets up the cotton candy's decoration: a plan of four stages goes to `DecorationStep`, which
 * runs them and calls back here to build the treat, cut the photo and dress it in a bag or bow.
 * The stick and flavours come from the choices saved by `Phase1_Part1`. The touch handlers add one
 * thing to the base's, a bow that can be dragged about freely.
 */
#include "levels/snowcone_cottoncandy/floss_decoration.h"

#include "levels/snowcone_cottoncandy/choices.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

// From 1, as `showAccessory` counts: the bag is the third entry in the plan's stages, so
// reordering them means changing this too.
constexpr int kBagStage = 3;

DecorationPlan flossPlan() {
    using enum DecorationStage::Kind;
    return {
        .background = kFairStall,
        .stages =
            {
                {Sprinkles, kSprinklePictures, 8, "To make it more intresting add some sprinklers.mp3"},
                {Stickers, kCandyPictures, 8, "customers wants candy select your favourite candy.mp3"},
                {Accessory, "ph1_part2_panelitem_3_%d.png", 12, "choose a beautiful bag.mp3"},
                {Accessory, "ph1_part2_panelitem_4_%d.png", 12,
                 "Can you pick a nice bow which goes with this.mp3"},
            },
        .unlockKeys = keys::Tool_Sub_CottonCandyDeco,
        .introWait = 0.65f,
        .boardY = 274,
        .pageSound = "Other button.mp3",
        .sprinkleZone = {233, 521, 301, 394},
        .sprinkleHint = {384, 630},
        .sprinkleScale = 0.4f,
        .stickerStart = {384, 512},
        .nextButtonLinger = 0.3f,
    };
}

}  // namespace

Phase1_Part2::Phase1_Part2() : DecorationStep(flossPlan()) {}

void Phase1_Part2::Create_PlayArea() {
    stick_ = add<FlossStick>(var_ph1_SelectedStick, 60);
    stick_->setPosition({388, 516});
    for (int layer = 0; layer < FlossStick::kLayerCount; ++layer) {
        // Choices are stored from index 1 and as the jar less one: jar 4 for the lowest layer was
        // saved as 3 at index 1, and becomes flavour 4 of layer 0 here.
        stick_->setFlavour(layer, var_ph1_SelectedCotton[layer + 1] + 1);
    }
    stand_ = createSprite(this, "ph1_part2_stand.png", {388, 360});
    bag_ = createSprite(this, "", {392, 670}, kAccessoryZ);
    bow_ = createSprite(this, "", {389, 452}, kAccessoryZ);
}

RenderTexture* Phase1_Part2::cropebackground() {
    std::vector holes{stencil(FlossStick::pictureOf(var_ph1_SelectedStick), stick_->position())};
    for (const Sprite* layer : stick_->layers()) {
        holes.push_back(stencil("ph1_part1_cottoncon_onstick_1111.png", placeOf(layer)));
        // The layers are anchored at their bottom middle; with another anchor the hole would be
        // shifted off the floss.
        holes.back()->setAnchor(layer->anchor());
    }
    // With the treat in the photo, the wisps that stray from the floss's outline are not covered up.
    return photographAround(holes, this, {background_, stick_, stand_});
}

void Phase1_Part2::showAccessory(int stage, int item) {
    // Only two stages are accessories, so whatever is not the bag is the bow.
    Sprite* accessory = stage == kBagStage ? bag_ : bow_;
    accessory->setPicture(numbered("ph1_part2_Useitem_%d_%d.png", stage, item));
    celebrateAt(accessory->position());
}

void Phase1_Part2::onTouchesBegan(Vec2 point) {
    DecorationStep::onTouchesBegan(point);
    // After a tap that has locked the touch, the finger would never be heard letting go of the bow.
    if (isTouchEnabled() && isTouched(bow_) && !isBowHeld_ && !controlPanel_->isOnButton(point)) takeBow();
}

void Phase1_Part2::takeBow() {
    TapButtonSound();
    hideControlPanel();
    isBowHeld_ = true;
    bow_->setPosition(touchPoint);
}

// Not the shared drag: the bow has no target, and stays wherever it is let go.
void Phase1_Part2::onTouchesMoved(Vec2 point) {
    if (isBowHeld_) bow_->setPosition(point);
}

void Phase1_Part2::onTouchesEnded(Vec2 point) {
    DecorationStep::onTouchesEnded(point);
    isBowHeld_ = false;
}

}  // namespace wembleton
