#include "levels/snowcone_cottoncandy/syrup_pouring.h"

#include <algorithm>
#include <cmath>

#include "levels/snowcone_cottoncandy/choices.h"
#include "levels/snowcone_cottoncandy/cone_decoration.h"
#include "levels/snowcone_cottoncandy/snow_cone_pieces.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

constexpr int kStripZ = 2;
constexpr int kBandZ = 5;

constexpr int kSyrupCount = 9;
constexpr Vec2 kFirstBottle{530, 872};
constexpr float kBottlePitch = 370;
/// Where a bottle hangs, in the step, while it pours.
constexpr float kPourX = 380;
/// Where the finger goes on the bottle that the hint offers next: on its label, which shows even
/// while the bottle hangs at the screen's right edge.
constexpr Vec2 kNextBottleHint{-110, -10};

/// Touch stays off for a while after the stream stops, and the hand waits for it.
constexpr float kPourLockSeconds = 4;

constexpr Vec2 kConePlace{395, 157};
/// How far a cone must stand above a 3:4 screen's bottom edge for its foot and shadow to show.
constexpr float kConeFootRoom = 44;

constexpr float kStripLimit = 100;
/// Only a finger above this line scrolls the strip.
constexpr float kStripBottom = 500;

std::string bandMaskPicture(int band) {
    return numbered("cut_shadow%d.png", band);
}

}  // namespace

void Phase4_Part4::init() {
    initFrame(kSnowConeRoom);
    addBottleStrip();
    addIce();
    addNextButton();
    scheduleIntro(1);
}

void Phase4_Part4::addBottleStrip() {
    strip_ = addChild(make<Layer>(), kStripZ);
    for (int i = 0; i < kSyrupCount; ++i) {
        bottles_.push_back(strip_->add<SyrupBottle>(i + 1, kFirstBottle + Vec2{kBottlePitch * i, 0}));
    }
    strip_->addChild(hintOverlay)->ShowTapHintHand(kFirstBottle, 0, 0.5f);

    DisableTouch();
    strip_->setX(-2800);
    strip_->run(moveTo(2.5f, {-160, 0}), [this] { EnableTouch(); });
}

void Phase4_Part4::addIce() {
    // Taller screens show the table below the cone; a 3:4 one would cut its foot off.
    const float lift = std::max(0.0f, kConeFootRoom - HeightAdjust);
    Sprite* cone = addCone(this, Choise_Corn, kConePlace + Vec2{0, lift});
    ice_ =
        createSprite(cone, shapedIcePicture(Choise_Corn_Patten), shapePlace(Choise_Corn, Choise_Corn_Patten));
    for (int band = 0; band < std::ssize(bands_); ++band) {
        bands_[band] = createSprite(cone, bandMaskPicture(band), ice_->position(), kBandZ);
        bands_[band]->setOpacity(0);
    }
}

void Phase4_Part4::Start_Vocal() {
    Touch_Method(0.5f);
    say("Make your cone more intresting by adding varities of juice.mp3");
}

void Phase4_Part4::UINevigate() {
    goTo<Phase4_Part5>();
}

void Phase4_Part4::onTouchesBegan(Vec2 point) {
    if (isNextButtonTouched()) return leaveByNextButton();
    pressPoint_ = point;
    if (point.y > kStripBottom) dragAnchor_ = point;
}

// Not the shared drag: a drag here scrolls the shelf of bottles, and a bottle is taken by a tap.
void Phase4_Part4::onTouchesMoved(Vec2 point) {
    if (point.y > kStripBottom) scrollWith(point);
}

void Phase4_Part4::onTouchesEnded(Vec2 point) {
    if (!isTap(pressPoint_, point)) return hintInView();
    if (isColoured()) return;
    // On a tablet the bottles pass under the control panel's buttons.
    if (controlPanel_->isOnButton(pressPoint_)) return;
    for (SyrupBottle* bottle : bottles_) {
        if (isTouched(bottle)) return choose(bottle);
    }
}

void Phase4_Part4::scrollWith(Vec2 point) {
    const float x = strip_->x() + point.x - dragAnchor_.x;
    if (x > kStripLimit || x <= -kSyrupCount * bottles_.front()->width()) return;
    putBottleBack();
    // The hand rides on the strip: one on a bottle goes along with it, but one on the next button would
    // leave the button behind.
    if (isColoured()) hintOverlay->HideHint();
    strip_->setX(x);
    dragAnchor_ = point;
}

void Phase4_Part4::putBottleBack() {
    if (chosen_) std::exchange(chosen_, nullptr)->putBack();
}

void Phase4_Part4::choose(SyrupBottle* bottle) {
    hintOverlay->HideHint();
    TapButtonSound();
    putBottleBack();
    chosen_ = bottle;
    Touch_Method(1);

    // A strip that is still coming in would carry the bottle past the cone, and end the pour's lock.
    strip_->stopActions();
    const auto arrive = [this] {
        MAsking();
        chosen_->lower();
    };
    strip_->run(moveTo(0.3f, {kPourX - bottle->x(), 0}), arrive, delay(0.1f), [this] { pouring_Effect(); });
}

void Phase4_Part4::pouring_Effect() {
    Touch_Method(kPourLockSeconds);
    bands_[pours_]->stopActions();
    bands_[pours_]->run(fadeIn(0.2f));
    say(kGuidedPraise.draw());
    run(SoundAction("add cream.mp3", 1.28f, true));
    chosen_->pour([this] { finishPour(); });
    CallGreatJobPopup(this, 3.5f);
}

void Phase4_Part4::finishPour() {
    ++pours_;
    if (!isColoured()) {
        MAsking();
        return offerNextBottle();
    }
    lightNextButton();
    hintNextButton();
    take_Finel_Photo();
}

/// Points at the next syrup along, or at the last one again, for the next band.
void Phase4_Part4::offerNextBottle() {
    const auto next = std::ranges::find(bottles_, chosen_) + 1;
    const SyrupBottle* bottle = next == bottles_.end() ? chosen_ : *next;
    hintOverlay->ShowTapHintHand(bottle->position() + kNextBottleHint, 0,
                                 kPourLockSeconds - SyrupBottle::kPourSeconds);
}

void Phase4_Part4::hintInView() {
    if (isColoured()) return hintNextButton();
    const auto fromMiddle = [this](const SyrupBottle* bottle) {
        return std::abs(placeOf(bottle).x - kCanvasCenter.x);
    };
    const SyrupBottle* nearest = *std::ranges::min_element(bottles_, {}, fromMiddle);
    hintOverlay->ShowTapHintHand(nearest->position() + kNextBottleHint, 0, HintAnimation::kIdleHintWait);
}

void Phase4_Part4::MAsking() {
    constexpr float kBlinkSeconds = 0.25f;
    Sprite* coat =
        stencil(numbered("Choise_Ice_Color_%d_%d.png", Choise_Corn_Patten, chosen_->syrup()), placeOf(ice_));
    Sprite* band = bands_[pours_];
    band->setPicture(photographIce(bandMaskPicture(pours_), coat)->picture());
    band->run(repeat(2, fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds)), fadeOut(kBlinkSeconds));
}

void Phase4_Part4::take_Finel_Photo() {
    savePhoto(photographIce(shapeMaskPicture(Choise_Corn_Patten)), kIcePhoto);
}

RenderTexture* Phase4_Part4::photographIce(std::string_view mask, Sprite* coat) {
    std::vector<Node*> subjects{ice_};
    if (coat) subjects.push_back(coat);
    subjects.insert(subjects.end(), bands_.begin(), bands_.begin() + pours_);
    return photographThrough(stencil(mask, placeOf(ice_)), this, subjects);
}

}  // namespace wembleton
