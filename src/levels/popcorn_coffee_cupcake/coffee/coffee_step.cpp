/*
 * Gives the coffee steps their common scene, with background, ring overlay and delayed intro, and
 * builds the pot from stacked pictures.
 */
#include "levels/popcorn_coffee_cupcake/coffee/coffee_step.h"

namespace wembleton {
namespace {

constexpr int kRingOverlayZ = 10;
constexpr int kHandOverlayZ = 50;
constexpr Color kRingYellow{255, 255, 0};

}  // namespace

void CoffeeStep::initKitchen(std::string_view background) {
    initFrame(background, kHandOverlayZ);
    ringOverlay_ = addChild(make<HintAnimation>(), kRingOverlayZ);
    ringOverlay_->roundMarker()->setTint(kRingYellow);
    scheduleIntro(1);
}

Sprite* CoffeeStep::addLayer(Sprite* parent, std::string_view picture, int z) {
    return createSprite(parent, picture, parent->size().center(), z);
}

Sprite* CoffeeStep::addPot(Vec2 position, int z) {
    pot = createSprite(this, "CM2_Stove3.png", position, z);
    // The coffee is a layer of its own between two pot pictures, so a step can shrink or shift it
    // without touching the pot.
    Sprite* coffee = addLayer(pot, "CM2_Stove2.png");
    addLayer(pot, "CM2_Stove1.png");
    return coffee;
}

}  // namespace wembleton
