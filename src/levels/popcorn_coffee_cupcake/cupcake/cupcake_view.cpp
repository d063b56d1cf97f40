#include "levels/popcorn_coffee_cupcake/cupcake/cupcake_view.h"

#include "framework/nodes/celebration.h"
#include "framework/photo_slots.h"
#include "host/demo_class.h"
#include "levels/popcorn_coffee_cupcake/gift_box/gift_box.h"
#include "levels/popcorn_coffee_cupcake/treat_globals.h"
#include "levels/shared/photo.h"
#include "screens/exit_popup.h"

namespace wembleton {
namespace {

/// Where the canvas's lower-left corner lies in the view.
constexpr Vec2 kCanvasCorner{128, 0};

constexpr int kRingZ = 9;
constexpr int kFinishedCupZ = 10;
constexpr int kButtonZ = 100;
constexpr int kDimmerZ = 950;
constexpr int kEndingZ = 1000;
constexpr int kBurstZ = 1000;
constexpr int kExitPopupZ = 100000;

/// The picture is white, and would be lost against the tiles and the cream.
constexpr Color kRingColor{255, 217, 61};

constexpr const char* kInputTimer = "Touch_Enable";
/// While it runs, neither of the two last buttons answers.
constexpr const char* kEndingTimer = "EndingLock";
constexpr float kEndingLockSeconds = 8;

constexpr Size kPhotoSize{237, 358};
constexpr Vec2 kHolderInPhoto{35, 0};

constexpr std::array kPraiseLines{"thats perfect.mp3",    "thats splended.mp3", "great.mp3",
                                  "great job.mp3",        "excellent.mp3",      "thats beautiful.mp3",
                                  "thats suprer nice.mp3"};

}  // namespace

// Set-up

void CupCakeView::init() {
    LevelStep::init();
    setPosition(position() - kCanvasCorner);
    demoClass::VeyraPromotion_HideMoreButton();
    popcorn_flag = 0;
    cupcake_flag = kHandsToGiftBox;
    // An earlier visit may have ended during a line, a stroke or a lock.
    Appriciation_Manage();
    reSetIsRub();
    input().setEnabled(true);

    createSprite(this, "Cupcake_BG1.png", {542.75, 282})->setScale(1.22f);
    createBowl();
    createTools();
    createPlateView();
    createOvanView();
    createDecorationView();
    createHints();
    createButtons();
    scheduleIntro(1);
}

void CupCakeView::createHints() {
    hintHand = createSprite(this, "Common_Indication_Hand.png", kParked, kHandZ);
    hintHand->setAnchor({0.1f, 0.9f});
    for (Sprite*& ring : hintRounds) {
        ring = createSprite(this, "Common_Indication_Round.png", kParked, kRingZ);
        ring->setTint(kRingColor);
        ring->run(beckon());
    }
}

void CupCakeView::createButtons() {
    levelButton = createSprite(this, "level_btn.png", {128, 950}, kButtonZ);
    nextButton = createSprite(this, "inner_next.png", kParked, kButtonZ);
    eatButton = createSprite(this, "img_eat.png", {356, 12}, kEndingZ);
    giftButton = createSprite(this, "img_gift.png", {710, 12}, kEndingZ);
    endDimmer = createSprite(this, "Complete_PopupBg.png", {542, 512}, kDimmerZ);
    for (Sprite* piece : {eatButton, giftButton, endDimmer}) piece->setScale(0);
}

void CupCakeView::Start_Vocal() {
    playVocal("let's make some delicious cup cakes.mp3");
    after(3, [this] { setTool(kFlour); });
}

// Touch

void CupCakeView::Touch_Method(float seconds) {
    input().setEnabled(false);
    scheduleOnce(kInputTimer, seconds, [] { input().setEnabled(true); });
}

void CupCakeView::onTouchesBegan(Vec2 /*point*/) {
    if (dragger_.isDragging()) return;
    if (stage_ != Stage::Finished && isTouched(levelButton)) return openExitPopup();

    switch (stage_) {
        case Stage::Batter: return tapBatter();
        case Stage::Molds: return tapMolds();
        case Stage::Filling: return tapBag();
        case Stage::Oven: return tapOven();
        case Stage::Decoration: return tapDecoration();
        case Stage::Finished: return tapEnding();
    }
}

void CupCakeView::onTouchesMoved(Vec2 point) {
    if (!dragger_.isDragging()) return;
    levelButton->hide();
    dragger_.move(point);
    // A drop locks the input, so the end of this touch may never be heard.
    if (!dragger_.isDragging()) showUI();
}

void CupCakeView::onTouchesEnded(Vec2 point) {
    toolTouchEnd();
    logDebug("Vec2(POSX*%.2f,POSY*%.2f)", point.x, point.y);
}

void CupCakeView::toolTouchEnd() {
    showUI();
    dragger_.release();
}

void CupCakeView::showUI() {
    levelButton->show();
}

void CupCakeView::openExitPopup() {
    TapSound();
    input().setEnabled(false);
    levelButton->run(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1), [this] {
        input().setEnabled(true);
        ExitPopup* popup = addChild(make<ExitPopup>(), kExitPopupZ);
        popup->setPosition(kCanvasCorner);
        popup->PauseMethod();
    });
}

// Sounds and celebrations

void CupCakeView::playVocal(std::string_view line) {
    if (appmanage > 0) return;
    appmanage = 1;
    after(2, Appriciation_Manage);
    audio().stopEffect(sndVocal);
    sndVocal = audio().playEffect(line);
}

void CupCakeView::playRubSFX(std::string_view file) {
    if (std::exchange(isRubbed, true)) return;
    after(0.5f, reSetIsRub);
    audio().stopEffect(rubSFX);
    rubSFX = audio().playEffect(file);
}

void CupCakeView::Appriciation() {
    playVocal(kPraiseLines[randomBelow(kPraiseLines.size())]);
}

void CupCakeView::celebrate() {
    setParticle(this, kCanvasCenter, 0, Burst::Small);
}

void CupCakeView::celebrateOn(Node* piece, float wait) {
    // The praise popup would open as a child of the piece, mostly off the screen.
    auto* layer = piece->addChild(make<ParticleSetup>(), kBurstZ);
    layer->setName(kNoPraiseName);
    layer->leaveAfterBurst();
    layer->ResetParticle(Burst::Small, piece->size().center(), wait);
}

// Hints

Action CupCakeView::beckon() {
    return pulse(0.3f, 0.8f);
}

void CupCakeView::parkHints() {
    stopAndPark(hintHand);
    for (Sprite* ring : hintRounds) park(ring);
}

void CupCakeView::showHand(Vec2 place, Action motion, int z) {
    parkHints();
    hintHand->setPosition(place);
    hintHand->setScale(1);
    hintHand->setRotation(0);
    // A slide may have been stopped while the hand was unseen.
    hintHand->setOpacity(255);
    hintHand->setZ(z);
    hintHand->run(std::move(motion));
}

void CupCakeView::slideHand(Vec2 from, Vec2 to, std::optional<Vec2> via) {
    const Action carry = via ? sequence(moveTo(0.6f, *via), moveTo(0.6f, to)) : moveTo(1, to);
    showHand(from, forever(placeAt(from), fadeIn(0), carry, delay(0.3f), fadeOut(0), delay(0.4f)));
}

void CupCakeView::pointAtButton(const Sprite* button) {
    showHand(button->position(), beckon(), kEndingZ + 1);
    // Turned, so that it comes from the middle of the screen and not from beyond its edge.
    if (button == nextButton) hintHand->setRotation(90);
}

void CupCakeView::showRing(Vec2 place) {
    parkHints();
    hintRounds[0]->setPosition(place);
}

void CupCakeView::ringCups(const std::function<Vec2(const Cup&)>& placeFor) {
    parkHints();
    for (std::size_t cup = 0; cup < cupSlots.size(); ++cup) {
        hintRounds[cup]->setPosition(placeFor(cupSlots[cup]));
    }
}

// The end

void CupCakeView::finish() {
    stage_ = Stage::Finished;
    TakePhoto();
    for (Sprite* button : {eatButton, giftButton}) button->setScale(1);
    // Eating comes first: the gift box ends the activity.
    eatButton->run(moveBy(2, {0, 500}), [this] {
        // It may have been eaten on its way up.
        if (!hasTimer(kEndingTimer)) pointAtButton(eatButton);
    });
    giftButton->run(moveBy(2, {0, 500}));
    endDimmer->setScale(2);
}

void CupCakeView::TakePhoto() {
    int slot = kCupcakePhotoSlot;
    for (const Cup& cup : cupSlots) {
        reparentInPlace(cup.holder, this, kFinishedCupZ);
        // The last topping's sparkles may still be flying.
        cup.holder->forEachInTree([](Node& node) {
            if (node.name() == kNoPraiseName) node.hide();
        });
        const Vec2 corner = cup.holder->box().origin() - kHolderInPhoto;
        const Rect frame{corner.x, corner.y, kPhotoSize.width, kPhotoSize.height};
        const std::string path = savePhoto(photograph(this, {cup.holder}, frame), photoName(slot++));
        logDebug("=> %s", path.c_str());
    }
}

void CupCakeView::tapEnding() {
    if (hasTimer(kEndingTimer) || !(isTouched(eatButton) || isTouched(giftButton))) return;
    scheduleOnce(kEndingTimer, kEndingLockSeconds, [] {});
    if (isTouched(eatButton)) {
        eat();
    } else {
        giveAway();
    }
    TapSound();
}

void CupCakeView::eat() {
    parkHints();
    after(kEndingLockSeconds, [this] { pointAtButton(giftButton); });
    setParticle(this, {0, 0}, 0.1f, Burst::Big);
    playVocal("lets all enjoy lovely cup cake you made you did a great job.mp3");
    sendPanelsAway();
    TakePhoto();
    TapEffect(eatButton);
}

void CupCakeView::giveAway() {
    parkHints();
    eatButton->run(moveBy(1, {0, -1500}));
    endDimmer->run(moveBy(2, {0, -2500}));
    TapEffect(giftButton);
    giftButton->run(moveBy(1, {0, -1500}), [] { goTo<BoxView>(); });
    stopActions();
}

}  // namespace wembleton
