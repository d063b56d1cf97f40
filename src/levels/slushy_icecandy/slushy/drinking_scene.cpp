/*
 * Shows the finished slushy, lets the child drink it by holding a finger on the glass, and takes a
 * photo on request. A touch on the glass starts a timer whose ticks lower the slush until it
 * counts as empty, and that ends the level. Lifting the finger, emptying the glass and pressing
 * the camera all stop the drinking through stopDrinking(). drink_ keeps the slurping sound from
 * piling up and, once Finished, bars any further sip.
 */
#include "levels/slushy_icecandy/slushy/drinking_scene.h"

#include <algorithm>

#include "framework/saved_files.h"
#include "levels/shared/photo.h"
#include "levels/slushy_icecandy/last_scene.h"
#include "levels/slushy_icecandy/slushy/glass.h"
#include "levels/slushy_icecandy/slushy/slushy_globals.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

// In percent of the canvas's height, because the photo of the slush is as large as the canvas.
constexpr float kFullLevel = 70;
// From 70 down to 5 takes 65 ticks of one percent each.
constexpr float kEmptyLevel = 5;

constexpr float kSlurpSeconds = 1.15f;
constexpr const char* kDrinkTimer = "DrinkAction";
constexpr Vec2 kDrinkHint{380, 473};

constexpr int kStickersZ = 6;
constexpr int kInstructionZ = 10;
constexpr int kBubbleZ = 200;
constexpr int kFrameZ = 1000;
constexpr int kControlsZ = 1000000;

// Both bars come from here with the same picture, place and level, so the see-through one covers
// the other exactly.
ProgressBar* addSlushBar(Node* parent) {
    auto* bar = parent->addChild(make<ProgressBar>(slushyPhotos.slush, FillFrom::Bottom), Glass::kContentsZ);
    bar->setPosition(kCanvasCenter);
    bar->setPercent(kFullLevel);
    return bar;
}

}  // namespace

void Camera_fnal_main::init() {
    BeachBar::init();
    addBubble();
    scheduleIntro(1.2f);
    addSlushy();

    camera_ = createButton(this, "Camera.png", "Camera.png", [this] { camera_button_action(); }, {703, 280});
    camera_->setZ(kOverlayZ);
    addControlPanel(kControlsZ);
    frame_ = addChild(make<PhotoFrame>(), kFrameZ);

    hints_->ShowTapHintHand(kDrinkHint, 0, 0.5f);
    instruction_ = createLabelTTF(this, "Tap and Hold", 80, {500, 80}, {384, 70});
    instruction_->setZ(kInstructionZ);
    instruction_->setOutline(kBlack, 2);
}

void Camera_fnal_main::addBubble() {
    constexpr Vec2 kSlide{0, -300};
    // A tablet's screen ends below the usual place.
    const Vec2 place{405, std::min(1044.0f, nearTop(880))};
    // The bubble starts 300 above its place and slides down into it: for a place at y 1044 it
    // starts at 1344.
    bubble_ = createSprite(this, "Drink_popup.png", place - kSlide, kBubbleZ);
    bubble_->setScale(0.7f);
    bubble_->run(delay(0.7f), moveBy(0.3f, kSlide));
    createLabelTTF(bubble_, "Great, the slush is ready to drink!", 70, {390, 140},
                   bubble_->size().center() + Vec2{70, 0});
}

void Camera_fnal_main::addSlushy() {
    createSprite(this, "Common_Shadow.png", {376, 158}, 1)->setScale(1.15f, 0.6f);
    const Glass glass(this, Selected_Glass, kGlassPlace);
    // The slush, the straw and the veil share one depth, so the order of adding them puts the
    // straw between the two bars.
    slush_ = addSlushBar(this);
    createSprite(this, slushyPhotos.straw, kCanvasCenter, Glass::kContentsZ);
    slushVeil_ = addSlushBar(this);
    slushVeil_->setOpacity(200);
    // At depth 6 the stickers lie over the front of the glass, which is at 5.
    createSprite(this, slushyPhotos.stickers, {384, 662}, kStickersZ);

    drinkTarget_ = createSprite(this, numbered("SM_G_FillPart%d.png", Selected_Glass), {376, 392});
    drinkTarget_->hide();
}

void Camera_fnal_main::Start_Vocal() {
    say("the slush is ready to drink.mp3");
}

void Camera_fnal_main::onTouchesBegan(Vec2 point) {
    // An open photo frame takes every touch, so nobody drinks behind it.
    if (frame_->isOpen()) {
        frame_->pressAt(point);
    } else if (isTouched(drinkTarget_) && drink_ != Drink::Finished) {
        hints_->HideHint();
        scheduleEvery(kDrinkTimer, 0, [this] { DrinkAction(); });
    }
}

void Camera_fnal_main::onTouchesMoved(Vec2 point) {
    logDebug("Vec2(POSX*%.0f,POSY*%.0f)", point.x, point.y);
}

void Camera_fnal_main::onTouchesEnded(Vec2 point) {
    logDebug("Vec2(POSX*%2.0f,POSY*%2.0f)", point.x, point.y);
    showControlPanel();
    // A sip that leaves some slush over is followed by the hint for the next one.
    if (hasTimer(kDrinkTimer) && drink_ != Drink::Finished)
        hints_->ShowTapHintHand(kDrinkHint, 0, HintAnimation::kIdleHintWait);
    stopDrinking();
}

void Camera_fnal_main::DrinkAction() {
    // The sound starts on the first tick and may start again only after kSlurpSeconds, while the
    // slush sinks on every tick.
    if (drink_ == Drink::Silent) {
        drink_ = Drink::Slurping;
        slurp_ = audio().playEffect("drink.mp3");
        after(kSlurpSeconds, [this] { endSlurp(); });
    }
    // Both bars sink together, or the veil would show a different level from the slush behind it.
    for (ProgressBar* bar : {slush_, slushVeil_}) bar->setPercent(bar->percent() - 1);
    setProgressvalue();
}

void Camera_fnal_main::setProgressvalue() {
    logDebug("value is %d", static_cast<int>(slush_->percent()));
    if (slush_->percent() > kEmptyLevel) return;
    // Set before stopDrinking(), whose endSlurp() turns only Slurping back to Silent. Finished
    // therefore stays, and a new touch cannot start the ending twice.
    drink_ = Drink::Finished;
    stopDrinking();
    audio().playEffect(randomInt(0, 1) == 1 ? "tasty.mp3" : "delicious.mp3");
    celebration_->ResetParticle(Burst::Big, kCanvasCenter, 0.2f);
    after(2, [this] { showLevelComplete(); });
    ++HowManyLevelPlayed;
}

void Camera_fnal_main::stopDrinking() {
    cancelTimer(kDrinkTimer);
    audio().stopEffect(slurp_);
    endSlurp();
}

void Camera_fnal_main::endSlurp() {
    if (drink_ == Drink::Slurping) drink_ = Drink::Silent;
}

void Camera_fnal_main::camera_button_action() {
    if (frame_->isOpen() || camera_->isBusy()) return;
    camera_->run(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1));
    // The lock below would miss the lifting of a finger that is on the glass.
    stopDrinking();
    take_Photo();
    Appreciation();

    Touch_Method(1.1f);
    // The camera rests for four seconds, so a second photo cannot begin while the first is being
    // saved and shown.
    camera_->setEnabled(false);
    scheduleOnce("enable_buttons", 4, [this] { camera_->setEnabled(true); });
}

// The controls, bubble, label and hints are hidden just while the picture is taken and come back
// in the same call.
void Camera_fnal_main::take_Photo() {
    audio().playEffect("Camera Click.mp3");
    const std::initializer_list<Node*> leftOut = {controlPanel_, camera_, bubble_, instruction_, hints_};
    for (Node* node : leftOut) node->hide();
    const Ref<RenderTexture> photo =
        photograph(this, {this}, {-WidthAdjust, -HeightAdjust, IPAD_WIDTH1, IPAD_HEIGHT1});
    for (Node* node : leftOut) node->show();

    // Both delayed steps hold their own reference to the photo, which keeps it alive after this
    // method returns. Saving comes one gap later and showing two, so the work is spread out.
    scheduleOnce("save_Photo", kPhotoGap, [photo] { photo->save(saved::kDrunkSlushy, Channels::Rgb); });
    scheduleOnce("show_Photo", 2 * kPhotoGap, [this, photo] { frame_->show_Photo(photo->picture()); });
}

void Camera_fnal_main::Appreciation() {
    if (isBusy()) return;
    stopSpeaking();
    // This empty wait keeps the scene busy for two seconds, during which another call praises
    // nothing.
    run(delay(2));
    praise();
}

}  // namespace wembleton
