/*
 * The candy lives as pixels on a canvas: two saved photos are painted there at the start, and a
 * tap rubs a hole into them. Touches go either to the replay button, which paints the photos
 * again, or to a bite, which also moves the hint to a part not yet eaten. The bite count runs on
 * across replays and ends the level, while the list of bite places starts afresh with the candy.
 */
#include "levels/slushy_icecandy/ice_candy/eating.h"

#include <algorithm>
#include <limits>

#include "engine/render/progress_bar.h"
#include "framework/saved_files.h"
#include "levels/slushy_icecandy/ice_candy/decorating.h"
#include "levels/slushy_icecandy/last_scene.h"

namespace wembleton {
namespace {

constexpr int kEatingHintZ = 99;
constexpr int kParticlesZ = 100;
constexpr int kBitesToFinish = 12;

constexpr const char* kInvitation = "Tap to eat your the candy.mp3";
constexpr Vec2 kBannerEntrance{-250, 900};
constexpr Vec2 kBannerPlace{420, 931};
constexpr Vec2 kBannerExit{2000, 931};
constexpr Vec2 kBiteHint{IPAD_WIDTH / 2, 700};
/// Spread over the middle of the candy, where every mould has some, for the hand to show a bite where
/// there is still some left.
constexpr Vec2 kBiteSpots[] = {kBiteHint,  {384, 840}, {330, 790}, {440, 790},
                               {330, 600}, {440, 600}, {384, 500}};

}  // namespace

void View_7::init() {
    // A which_bg of 0 still gives a picture, view_6_Bg_1.png.
    setUp(numbered("view_6_Bg_%d.png", std::max(which_bg, 1)), kEatingHintZ);
    if (frst_time == kJustHandedOver) {
        run(delay(0.1f), startSound("ending particle.mp3"), delay(1.2f), startSound(kInvitation),
            [] { frst_time = kGreeted; });
    }

    addCandy();
    eatAgainButton_ = createSprite(this, "Common_Replay.png", {IPAD_WIDTH - 66, nearTop(960)});
    eatAgainButton_->setScale(0);
    banner_ = addBanner("tap to eat.png", "Tap to Eat Your Candy!", {380, 97}, kBannerEntrance);
    showBanner();
    hintTapAt(kBiteHint, 0);
    if (Node* stars = AddParticle(this, "StarParticle.plist", View_6::kCandyPlace, {.z = kParticlesZ}))
        stars->setScale(3);
}

void View_7::addCandy() {
    Sprite* stick = createSprite(this, numbered("full_stick_%d.png", stick_num), {384, 390});
    candy_ = stencil(filenameC, View_6::kCandyPlace);
    // This must be loaded before CandyPhoto runs, because CandyPhoto puts a new path into
    // filenameCandy. The photo is taken from the stick and the two sprites, not from the canvas,
    // so early bites do not show in it.
    stickers_ = stencil(filenameCandy, kCanvasCenter);
    after(kPhotoGap, [this, stick] { CandyPhoto(stick); });
    canvas_ = addStampCanvas(this);
    replay_View();

    auto* handle = add<ProgressBar>(numbered("full_stick_%d_s.png", stick_num), FillFrom::Bottom);
    handle->setPosition({383.99f, 382.21f});
    handle->setPercent(View_6::kHandlePercent);
}

void View_7::CandyPhoto(Sprite* stick) {
    filenameCandy =
        savePhoto(photograph(this, {stick, candy_.get(), stickers_.get()}), saved::kCandyStickers);
    logDebug("candy path == %s", filenameCandy.c_str());
}

// The stickers go on second, or the candy would cover them.
void View_7::replay_View() {
    canvas_->paint(*candy_.get());
    canvas_->paint(*stickers_.get());
}

void View_7::showBanner() {
    banner_->stopActions();
    banner_->setPosition(kBannerEntrance);
    banner_->run(moveTo(0.2f, kBannerPlace));
}

void View_7::onTouchesBegan(Vec2 point) {
    // A tap on the button is never a bite, even while the button is busy and ignores it.
    if (!isTouched(eatAgainButton_)) return bite(point);
    if (!eatAgainButton_->isBusy()) eatAgain();
}

void View_7::bite(Vec2 point) {
    hint_->HideHint();
    erase(canvas_, "Shape-1.png", point);
    bitePlaces_.push_back(point);
    // The test is for equality, so a thirteenth bite cannot end the level a second time.
    if (++bites_ == kBitesToFinish) {
        endLevel();
    } else {
        hintTapAt(uneatenSpot(), HintAnimation::kIdleHintWait);
    }

    AddParticle(this, "eatingTapParticle.plist", point, {.z = kParticlesZ, .removesItself = true});
    audio().playEffect("eat tap.mp3");
    banner_->stopActions();
    banner_->run(moveTo(0.2f, kBannerExit));
    // eatAgain shrinks the button to nothing, and the next bite brings it back.
    eatAgainButton_->setScale(1);
}

// Rates each spot by its nearest bite and takes the best rated. After one bite at {384, 840},
// {384, 500} wins at a distance of 340, against about 246 for {330, 600}.
Vec2 View_7::uneatenSpot() const {
    const auto nearestBite = [this](Vec2 spot) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vec2 place : bitePlaces_) nearest = std::min(nearest, distance(spot, place));
        return nearest;
    };
    return *std::ranges::max_element(kBiteSpots, {}, nearestBite);
}

void View_7::eatAgain() {
    TapSound();
    eatAgainButton_->run(pressed(), scaleTo(0, 0), delay(2));
    after(0.3f, [this] {
        audio().stopAllEffects();
        audio().playEffect(kInvitation);
        showBanner();
        replay_View();
        // Only the places are forgotten, so after five bites and a replay, seven more still finish
        // the level.
        bitePlaces_.clear();
    });
}

void View_7::endLevel() {
    AddParticle(this, "PhaseCompleteParticle.plist", kCanvasCenter, {.z = kParticlesZ});
    // Touches stay off for the two seconds of particles, so no bite can fall in between, and come
    // back just before the closing screen.
    DisableTouch();
    after(2, [this] {
        EnableTouch();
        showLevelComplete();
    });
}

}  // namespace wembleton
