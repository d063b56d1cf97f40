/*
 * Fills in the shared decoration step for the snow cone. The plan describes four stages, and
 * DecorationStep runs them, calling back here for the cone, for the picture that goes over the
 * sprinkles and for the spoon. Create_PlayArea has to run before the other two hooks, since they
 * use the sprites it makes.
 */
#include "levels/snowcone_cottoncandy/cone_decoration.h"

#include "engine/storage/files.h"
#include "levels/snowcone_cottoncandy/choices.h"
#include "levels/snowcone_cottoncandy/snow_cone_pieces.h"

namespace wembleton {
namespace {

/// Stands in, uncoloured, for a photo that is missing or cannot be read.
constexpr int kFallbackShape = 2;

DecorationPlan conePlan() {
    using enum DecorationStage::Kind;
    // The order of the stages counts beyond the screen: a stage's number, from 1, is part of its
    // items' unlock keys. Moving a stage would change which keys open its items.
    return {
        .background = kSnowConeRoom,
        .stages =
            {
                {Sprinkles, kSprinklePictures, 8, "Lets decorate it with your favourite sprinklers.mp3"},
                {Stickers, kCandyPictures, 8, "Choose your favourite candy to make it look intresting.mp3"},
                {Stickers, "ph2_part6_DecorationPanel5_%d.png", 8, "select your favourite one.mp3"},
                {Accessory, "ph2_part6_DecorationPanel6_%d.png", 16,
                 "Select your favourite design of spoon.mp3"},
            },
        .unlockKeys = keys::Tool_Sub_ConeDeco,
        .introWait = 1,
        .boardY = 251,
        .pageSound = "Tap Button.mp3",
        .sprinkleZone = {204, 641, 341, 315},
        .sprinkleHint = {384, 690},
        .sprinkleScale = 0.65f,
        .stickerStart = {380, 589},
        .nextButtonLinger = 0,
    };
}

}  // namespace

Phase4_Part5::Phase4_Part5() : DecorationStep(conePlan()) {}

void Phase4_Part5::Create_PlayArea() {
    cone_ = addCone(this, Choise_Corn, {383, 581});
    addIce();
    // Has no picture until showAccessory gives it the chosen one.
    spoon_ = createSprite(this, "", {463, 775}, kAccessoryZ);
}

void Phase4_Part5::addIce() {
    const std::string photo = files().writablePath(kIcePhoto);
    ice_ = cone_->add<Sprite>(files().exists(photo) ? photo : "");
    shape_ = Choise_Corn_Patten;
    // An empty box covers both a missing photo and one that did not load. The shape changes along
    // with the picture: with pattern 4 and no photo, shape_ becomes 2, and the position below and
    // the later mask both follow it.
    if (ice_->box().isEmpty()) {
        shape_ = kFallbackShape;
        ice_->setPicture(shapedIcePicture(shape_));
    }
    ice_->setPosition(shapePlace(Choise_Corn, shape_));
}

RenderTexture* Phase4_Part5::cropebackground() {
    // Uses shape_ and not the global choice, so the stencil fits the ice on show even after the
    // fallback.
    return photographAround({stencil(shapeMaskPicture(shape_), placeOf(ice_))}, this, {background_, cone_});
}

void Phase4_Part5::showAccessory(int /*stage*/, int item) {
    spoon_->setPicture(numbered("ph2_part6_DecorationPanelUseItem6_%d.png", item));
}

}  // namespace wembleton
