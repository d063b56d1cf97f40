/*
 * Builds the popup in two stages and closes it by two routes. `init` makes what does not depend on
 * the level, then `PauseMethod` adds the titles, thumbnail and confetti for one position. A tap on
 * the button goes to `claim` and one outside the panel to `close`, which also shows a full screen
 * ad. Both wait for the tap effect, release the screen and end in `leave`.
 */
#include "screens/unlock_popup.h"

#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "screens/level_thumbnail.h"

namespace wembleton {
namespace {

constexpr int kUnlockPopupZ = 1000;
constexpr float kUnlockPopupGlobalZ = 50;
constexpr int kConfettiZ = 100;
constexpr int kConfettiFiles[] = {1, 3, 5, 6};
constexpr float kTapSeconds = 0.2f;

}  // namespace

UnlockLevelPopup* UnlockLevelPopup::showOn(Node* parent, int position, Callback startLevel) {
    auto* popup = parent->addChild(make<UnlockLevelPopup>(std::move(startLevel)), kUnlockPopupZ);
    popup->PauseMethod(position);
    return popup;
}

void UnlockLevelPopup::init() {
    Popup::init();
    showSquareBanner();
    dimmer_->setScale(2);
    HW1CreatePopup();
}

void UnlockLevelPopup::HW1CreatePopup() {
    // The panel only frames the layout, and tells a tap that closes from one that does nothing.
    addPanel({700, 488}, 35)->setOpacity(0);

    claimButton_ = createSprite(panel_, "UnlockClaimBTN.png", {panel_->width() / 2, 20}, 1);
    createLabelTTF(claimButton_, "Tap to Claim", 60, {250, 60}, claimButton_->size().center() + Vec2{0, 3});
    ContinuesScaleInOut(claimButton_);
}

// Needs `panel_` and `claimButton_`, so it runs after `init`. The global z is set last, when all
// the nodes added here are already in the tree.
void UnlockLevelPopup::PauseMethod(int position) {
    Popup::PauseMethod();
    addTitles();
    addThumbnail(position);
    addConfetti();
    claimButton_->run(delay(0.5f), backOut(scaleTo(0.2f, 1)), [this] { ContinuesScaleInOut(claimButton_); });
    setGlobalZOfTree(this, kUnlockPopupGlobalZ);
}

void UnlockLevelPopup::addTitles() {
    const auto [width, height] = panel_->size();
    createLabelTTF(panel_, "Congratulations", 100, {580, 100}, {width / 2, height + 30}, {254, 219, 69}, -10)
        ->setOutline({177, 40, 13}, 4);
    createLabelTTF(panel_, "New Level Unlocked!", 55, {580, 55}, {width / 2, height - 35}, kWhite, -10)
        ->setOutline(kBlack, 2);
}

void UnlockLevelPopup::addThumbnail(int position) {
    auto* thumbnail = panel_->add<LevelThumbnail>(position);
    thumbnail->setEnabled(false);
    thumbnail->showUnlocked();
    thumbnail->setPosition(panel_->size().center() + Vec2{0, 5});
    thumbnail->setScale(IPAD_HEIGHT1 > IPAD_HEIGHT ? 1.2f : 0.85f);
}

void UnlockLevelPopup::addConfetti() {
    const Vec2 leftCorner{-WidthAdjust - 10, -HeightAdjust - 10};
    // Mirrors the left corner. With a `WidthAdjust` of 40, the left x is -50 and the right one
    // `IPAD_WIDTH` + 50, both just outside the canvas.
    const Vec2 rightCorner{IPAD_WIDTH - leftCorner.x, leftCorner.y};
    for (const int number : kConfettiFiles) {
        for (const Vec2 corner : {leftCorner, rightCorner}) {
            const std::string file = numbered("ComParticle_Below%d.plist", number);
            ParticleSystem* cannon = AddParticle(this, file, corner, {.z = kConfettiZ});
            if (!cannon) continue;
            cannon->definition().count -= 10;
            // The files aim up and to the right.
            if (corner == rightCorner) {
                // Confetti from the right has to fly left to cross the screen, so the angle passes
                // the upright 90 and gravity pulls towards negative x.
                cannon->definition().angle = {113, 27};
                cannon->definition().gravity = {-269, -292};
            }
        }
    }
}

void UnlockLevelPopup::onTouchesBegan(Vec2 point) {
    if (isTouchTakenByAd()) return;
    // The button is tested before the panel because it is centred only 20 above the panel's lower
    // edge. A tap on a part that hangs below would otherwise count as outside and close the popup.
    if (isTapped(this, claimButton_, point)) {
        claim();
    } else if (!isTapped(this, panel_, point)) {
        close();
    }
}

void UnlockLevelPopup::claim() {
    // The endless pulse would keep changing the scale, so it stops before the size is reset for
    // the tap effect.
    claimButton_->stopActions();
    claimButton_->setScale(1);
    TapEffect2(claimButton_);
    TapButtonSound();
    mainLayer_->after(kTapSeconds, [this] {
        demoClass::hideSQBannerAd();
        releaseScreen();
        leave();
    });
}

void UnlockLevelPopup::close() {
    TapButtonSound();
    demoClass::hideSQBannerAd();
    const auto showAd = [this] {
        releaseScreen();
        demoClass::ShowFullScreenAd(this);
    };
    // The ad call is given this popup, so the popup is removed in a later step, 0.1 seconds after
    // it.
    mainLayer_->run(delay(kTapSeconds), showAd, delay(0.1f), [this] { leave(); });
}

void UnlockLevelPopup::leave() {
    // The callback is a member, so it runs before the removal that may destroy the popup. An empty
    // one is skipped.
    if (startLevel_) startLevel_();
    removeFromParent();
}

}  // namespace wembleton
