/*
 * Runs a treat's decoration as a series of stages, each with its own panel of items, as laid down
 * in the plan. A touch goes to the next button, then to the panel, and last to the treat as a
 * sprinkle; take acts on a chosen item according to the stage's kind. Stage numbers count from 1,
 * and endStage moves to the next panel or finishes the level. Stickers handle their own touches,
 * so update watches the shared flags for them. Subclasses supply the play area, the mask over the
 * sprinkles and the accessory.
 */
#include "levels/snowcone_cottoncandy/decoration_step.h"

#include <utility>

#include "framework/nodes/sticker.h"
#include "framework/photo_slots.h"

namespace wembleton {
namespace {

using Kind = DecorationStage::Kind;

constexpr int kSprinkleZ = 1;
constexpr int kSprinkleMaskZ = 2;
constexpr int kStickerZ = 3;
constexpr int kPanelZ = 6;

/// How far below its place a panel waits for its turn.
constexpr float kPanelDrop = 800;
constexpr float kItemRise = 22;
constexpr float kStickerHintWait = 0.5f;

}  // namespace

void DecorationStep::init() {
    initFrame(plan_.background);
    Create_PlayArea();
    for (int stage = 1; stage <= std::ssize(plan_.stages); ++stage) addPanel(stage);
    addNextButton();
    // Lit from the start, so sprinkles and stickers may be skipped; bringUpPanel takes the button
    // away for an accessory.
    lightNextButton();
    hintItem(0.3f);
    // The mask lies at z 2, over the sprinkles at 1 and under the stickers at 3, so it can cover
    // sprinkles but not stickers.
    scheduleOnce("cropebackground", 0.5f, [this] { addChild(cropebackground(), kSprinkleMaskZ); });
    scheduleIntro(plan_.introWait);
    setUpdating(true);
}

void DecorationStep::addPanel(int stage) {
    const DecorationStage& offer = plan_.stages[stage - 1];
    const ItemPanelLayout layout{
        .boardY = plan_.boardY,
        .itemY = plan_.boardY + kItemRise,
        .columns = {143, 313, 469, 627},
        .badgeOffset = {25, 0},
        .badgeScale = 0.9f,
        .pageSound = plan_.pageSound,
    };
    // The lambdas hold copies, since the panel may call them after this method has returned. Of 8
    // items, numbers 4, 7 and 8 cost a video; of 16, numbers 4, 8, 12, 15 and 16.
    const ItemPanelStock stock{
        .count = offer.count,
        .pictureOf = [offer](int item) { return numbered(offer.pictures, item); },
        // The last item of each page, and the last but one of all.
        .costsVideo = [offer](int item) { return item % 4 == 0 || item == offer.count - 1; },
        .keyOf = [family = plan_.unlockKeys, stage](int item) { return family(stage, item).name(); },
    };
    ItemPanel* panel = panels_.emplace_back(addChild(make<ItemPanel>(layout, stock), kPanelZ));
    // Later panels wait 800 below, the very distance that bringUpPanel raises them, so all come to
    // rest at the same height.
    panel->setY(stage == 1 ? -HeightAdjust : -HeightAdjust - kPanelDrop);
}

void DecorationStep::Start_Vocal() {
    // A quick child has left the sprinkles by now, and is hearing about the next panel.
    if (stage_ == 1) say(stage().voice);
}

void DecorationStep::UINevigate() {
    setItemDone();
}

void DecorationStep::update(float /*seconds*/) {
    // A sticker takes its own touches, so the view learns only from it that one is held. The hand goes
    // while the child moves it, and then shows the way on.
    if (isStikerInUse != std::exchange(wasStickerHeld_, isStikerInUse)) {
        if (isStikerInUse) {
            hideHint();
        } else if (!isFinished()) {
            hintWayOn();
        }
    }
    if (!isStikerTap) return;
    if (isStikerInUse) {
        hideControlPanel();
    } else {
        showControlPanel();
    }
}

void DecorationStep::onTouchesBegan(Vec2 point) {
    // The same button ends a stage and, once all are done, leaves the step.
    if (isNextButtonTouched()) return isFinished() ? leaveByNextButton() : endStage();
    // From here on a current panel is needed, and after the last stage there is none.
    if (isFinished()) return;

    if (panel()->turnPageAt(point)) {
        Touch_Method(ItemPanel::kPageSeconds);
        // Item 1 may now be on another page, so the hand has to be pointed afresh.
        if (isItemHinted_) hintItem(0);
    }
    // A tap on the accessory already chosen would otherwise take it again, with its praise.
    if (stage().kind == Kind::Accessory && panel()->isOnSelection(point)) return;
    if (const int item = panel()->itemAt(point); item != ItemPanel::kNoItem) {
        take(item);
    } else if (stage().kind == Kind::Sprinkles && !panel()->isOnBoard(point)) {
        dropSprinkle(point);
    }
}

void DecorationStep::onTouchesEnded(Vec2 /*point*/) {
    showControlPanel();
}

void DecorationStep::endStage() {
    hideHint();
    TapSound();
    TapEffect(nextButton);
    // Has to come before the count goes up, while panel() still means the one that is leaving.
    stopAndPark(panel());
    ++stage_;
    // Returns before stage() is asked for a voice that does not exist: with four stages, stage_ is
    // now 5.
    if (isFinished()) return finishLevel();
    Touch_Method(0.5f);
    say(stage().voice);
    bringUpPanel();
}

void DecorationStep::bringUpPanel() {
    after(0.25f, [] { ToolEntry(); });
    panel()->run(moveBy(0.5f, {0, kPanelDrop}), [this] { hintItem(0); });
    // An accessory must be chosen before going on; take brings the button back.
    if (stage().kind == Kind::Accessory) after(plan_.nextButtonLinger, [this] { hideNextButton(); });
}

void DecorationStep::finishLevel() {
    constexpr float kConfettiSeconds = 2;
    AddParticle(this, "PhaseCompleteParticle.plist", kCanvasCenter, {.z = kCelebrationZ});
    // Keeps touches out for the 2 s of confetti, until the closing screen is due.
    DisableTouch();
    after(kConfettiSeconds, [this] {
        EnableTouch();
        showLevelComplete();
    });
}

void DecorationStep::take(int item) {
    // A locked item stops here, leaving the selection and the hint as they were.
    if (panel()->offerVideoFor(item)) return;
    hideHint();
    panel()->select(item);
    switch (stage().kind) {
        // Returns without praise, because choosing a sprinkle decorates nothing yet; dropSprinkle
        // praises when one lands.
        case Kind::Sprinkles: hintOverlay->ShowTapHintHand(plan_.sprinkleHint, 0, 0); return;
        case Kind::Stickers:
            createScaleRotateSprite(this, numbered(stage().pictures, item), plan_.stickerStart, kStickerZ,
                                    ++stickerTag);
            // It comes in below the treat. The first time, the hand shows that it may be moved onto it.
            if (!std::exchange(wasStickerHintShown_, true)) {
                hintOverlay->OneWayHintAnimation(kStickerHintWait, plan_.stickerStart, plan_.sprinkleHint,
                                                 HintAnimation::kForever, 1);
                // Set after the hint is up, since hideHint above has just cleared it.
                isStickerHintShown_ = true;
            } else {
                hintNextButton();
            }
            break;
        case Kind::Accessory:
            // The last stage's accessory turns the button into the done button.
            if (stage_ == std::ssize(plan_.stages)) nextButton->setPicture("PlayareaDoneBTN.png");
            lightNextButton();
            hintNextButton();
            showAccessory(stage_, item);
            break;
    }
    praise();
}

void DecorationStep::dropSprinkle(Vec2 point) {
    const int item = panel()->selectedItem();
    // Nothing falls until a sprinkle has been selected, nor outside the zone around the treat.
    if (item == ItemPanel::kNoItem || !plan_.sprinkleZone.contains(point)) return;
    hideHint();
    audio().playEffect("Decoration put.mp3");
    Sprite* sprinkle = createSprite(this, numbered(stage().pictures, item), point, kSprinkleZ);
    sprinkle->setTag(++sprinkleTag);
    sprinkle->setScale(plan_.sprinkleScale);
    // A random turn keeps sprinkles of one picture from looking stamped.
    sprinkle->setRotation(randomFloat(1, 360));
    hintNextButton();
    praise();
}

void DecorationStep::hintWayOn() {
    // A lit button means that the stage may be left, so the hand points there; an unlit one sends
    // the child back to the panel.
    if (isNextButtonLit()) return hintNextButton();
    // An accessory is still to be chosen.
    hintItem(HintAnimation::kIdleHintWait);
}

void DecorationStep::hintItem(float wait) {
    hintOverlay->ShowTapHintHand(panel()->wayToItem(1), 0, wait);
    isItemHinted_ = true;
}

void DecorationStep::hideHint() {
    isStickerHintShown_ = false;
    isItemHinted_ = false;
    hintOverlay->HideHint();
}

void DecorationStep::praise() {
    Appreciation_Vocal();
    CallGreatJobPopup(this, 0);
}

}  // namespace wembleton
