/*
 * Closes the activity with two buttons over a dimmer. Entering photographs the cups and sends both
 * buttons up; one button then sets off a celebration and photographs the cups again, while the
 * other clears the screen and replaces the scene with the gift box. A single named timer on the
 * view locks both buttons, and the first hint reads it too, to see whether a button has already
 * been pressed. create() has to run before the stage is entered, since the rest works on its
 * sprites.
 */
#include "levels/popcorn_coffee_cupcake/cupcake/ending.h"

#include "framework/nodes/celebration.h"
#include "framework/photo_slots.h"
#include "levels/popcorn_coffee_cupcake/gift_box/gift_box.h"
#include "levels/shared/photo.h"
#include "screens/screen.h"

namespace wembleton::cupcake {
namespace {

/// While it runs, neither of the two buttons answers.
constexpr const char* kEndingTimer = "EndingLock";
constexpr float kEndingLockSeconds = 8;

constexpr Size kPhotoSize{237, 358};
constexpr Vec2 kHolderInPhoto{35, 0};

constexpr int kFinishedCupZ = 10;
constexpr int kDimmerZ = 950;
constexpr int kButtonZ = 1000;

}  // namespace

void Ending::create() {
    eatButton_ = createSprite(view(), "img_eat.png", {356, 12}, kButtonZ);
    giftButton_ = createSprite(view(), "img_gift.png", {710, 12}, kButtonZ);
    dimmer_ = createSprite(view(), "Complete_PopupBg.png", {542, 512}, kDimmerZ);
    for (Sprite* piece : {eatButton_, giftButton_, dimmer_}) piece->setScale(0);
}

void Ending::enter() {
    TakePhoto();
    for (Sprite* button : {eatButton_, giftButton_}) button->setScale(1);
    // Eating comes first: the gift box ends the activity.
    eatButton_->run(moveBy(2, {0, 500}), [this] {
        // It may have been eaten on its way up.
        if (!view()->hasTimer(kEndingTimer)) hints().pointAtButton(eatButton_);
    });
    giftButton_->run(moveBy(2, {0, 500}));
    dimmer_->setScale(2);
}

// Each call counts from the same first slot, so the photos taken in eat() go to the slots that
// enter() used.
void Ending::TakePhoto() {
    int slot = kCupcakePhotoSlot;
    for (const Cup& cup : tray().cups) {
        reparentInPlace(cup.holder, view(), kFinishedCupZ);
        // The last topping's sparkles may still be flying.
        cup.holder->forEachInTree([](Node& node) {
            if (node.name() == kNoPraiseName) node.hide();
        });
        // The holder begins 35 in from the left edge of the photo: one whose box starts at x 400
        // is framed from 365 to 602.
        const Vec2 corner = cup.holder->box().origin() - kHolderInPhoto;
        const Rect frame{corner.x, corner.y, kPhotoSize.width, kPhotoSize.height};
        const std::string path = savePhoto(photograph(view(), {cup.holder}, frame), photoName(slot++));
        logDebug("=> %s", path.c_str());
    }
}

void Ending::tap() {
    if (view()->hasTimer(kEndingTimer) || !(isTouched(eatButton_) || isTouched(giftButton_))) return;
    // The timer does nothing when it fires; its presence is the lock. It is set before either
    // action starts, so a second tap cannot begin another.
    view()->scheduleOnce(kEndingTimer, kEndingLockSeconds, [] {});
    if (isTouched(eatButton_)) {
        eat();
    } else {
        giveAway();
    }
    TapSound();
}

void Ending::eat() {
    hints().park();
    view()->after(kEndingLockSeconds, [this] { hints().pointAtButton(giftButton_); });
    setParticle(view(), {0, 0}, 0.1f, Burst::Big);
    voice().playVocal("lets all enjoy lovely cup cake you made you did a great job.mp3");
    sendDecorationPanelsAway();
    TakePhoto();
    TapEffect(eatButton_);
}

void Ending::giveAway() {
    hints().park();
    eatButton_->run(moveBy(1, {0, -1500}));
    dimmer_->run(moveBy(2, {0, -2500}));
    TapEffect(giftButton_);
    giftButton_->run(moveBy(1, {0, -1500}), [] { director().replace(createScene<BoxView>()); });
    view()->stopActions();
}

}  // namespace wembleton::cupcake
