/*
 * Shows a spoon with a heap of sugar and a stream of grains as its children, and times their
 * animations against each other. `fill` picks the flavour for both, `scoop` does the same but lets
 * the sugar appear late, and `pour` plays the whole trip over the machine. A flavour must
 * therefore be set by `fill` or `scoop` before `pour`.
 */
#include "levels/snowcone_cottoncandy/sugar_spoon.h"

#include <array>

namespace wembleton {
namespace {

constexpr Vec2 kScoop{54, 45};
constexpr float kSugarAngle = -18;
constexpr Vec2 kLip{12, 12};
constexpr Vec2 kOverMachine{500, 865};
constexpr float kTipAngle = -30;

/// The falling grains match the sugar's pictures, flavour by flavour.
constexpr std::array<Color, 8> kGrainColors{{
    {255, 125, 175},
    {85, 191, 255},
    {255, 217, 61},
    {166, 120, 240},
    {126, 217, 87},
    {255, 159, 60},
    {95, 220, 196},
    {245, 80, 95},
}};

}  // namespace

void SugarSpoon::init() {
    // The flavour's picture is put on by `fill`.
    sugar_ = createSprite(this, "", kScoop);
    sugar_->setRotation(kSugarAngle);
    grains_ = AddParticle(this, "FLourparti.plist", kLip, {.stopped = true});
}

void SugarSpoon::fill(int flavour) {
    sugar_->setPicture(numbered("Ph1_Part1_SpoonInside_%d.png", flavour));
    // An earlier `pour` has faded the sugar out, so a refill has to make it opaque again.
    sugar_->setOpacity(255);
    if (grains_) grains_->setColor(kGrainColors[flavour - 1]);
}

void SugarSpoon::scoop(int flavour, float wait) {
    fill(flavour);
    // Must come after `fill`, which sets full opacity.
    sugar_->setOpacity(0);
    sugar_->run(delay(wait), fadeIn(0.7f));
}

void SugarSpoon::pour() {
    // The spoon arrives at 0.5 s, is tipped by 0.8, stays so until 2.2 and is level at 2.5, which
    // is `kPourSeconds`. It then leaves and is parked for the next use. The sugar fades from 0.8
    // to 1.8 and the grains fall from 1.0 to 2.3, so a change to one duration shifts the match
    // with the others.
    run(moveTo(0.5f, kOverMachine), rotateBy(0.3f, kTipAngle), delay(1.4f), rotateBy(0.3f, -kTipAngle),
        moveBy(0.6f, {900, 0}), placeAt(kParked));
    run(delay(1), SoundAction("flavour add in machine.mp3", 1.4f));
    sugar_->run(delay(0.8f), fadeOut(1));
    if (!grains_) return;
    const auto start = [this] {
        // `show` is needed from the second pour on, because the sequence below ends by hiding the
        // grains.
        grains_->restart();
        grains_->show();
    };
    grains_->run(delay(1), start, delay(1.3f), vanish(), [this] { grains_->stop(); });
}

}  // namespace wembleton
