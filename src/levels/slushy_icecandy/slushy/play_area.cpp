/*
 * Runs the slushy level as a sequence of three panels and turns what was made into pictures for
 * the last scene. The global PanelNumer decides which panel gets the touches, shifted into its
 * space, and the next button raises it by one. Panels talk back through the SlushyLevel interface,
 * for instance to light that button. On leaving the machine, its slush is photographed and put
 * into the big glass; after the hand-over, straw, slush and stickers are photographed one by one
 * before the scene changes.
 */
#include "levels/slushy_icecandy/slushy/play_area.h"

#include "framework/saved_files.h"
#include "levels/shared/photo.h"
#include "levels/slushy_icecandy/last_scene.h"
#include "levels/slushy_icecandy/slushy/drinking_scene.h"
#include "levels/slushy_icecandy/slushy/slushy_globals.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

constexpr int kGlassPanel = 1;
constexpr int kMachinePanel = 2;

constexpr int kPanelZ = 6;
constexpr int kFlashZ = 7;
constexpr int kDecorationZ = 22;
constexpr int kNextButtonZ = 200;
constexpr int kResetPromptZ = 500;
constexpr int kControlsZ = 1000;

/// Where the photo of the small glass goes, doubled in size, so that its slush fills the big glass.
constexpr Vec2 kSlushPhotoPlaces[kGlassCount] = {{194, 754}, {192, 757}, {192, 756}, {192, 755}, {192, 755}};

std::string save(const RenderTexture* photo, const char* name) {
    std::string path = savePhoto(photo, name);
    logDebug("photo_work_done %s", path.c_str());
    return path;
}

}  // namespace

void PlayArea::init() {
    BeachBar::init();
    // These values live outside the scene, so a second visit would otherwise start with the last
    // panel number, glass and photos. They are set before Create_PlayArea, which builds the
    // plate's glass from Selected_Glass.
    PanelNumer = kGlassPanel;
    Selected_Glass = 1;
    slushyPhotos = {};

    flash_ = createSprite(this, "SM_BlackBg.png", kCanvasCenter, kFlashZ);
    flash_->setOpacity(0);
    addControlPanel(kControlsZ);
    scheduleIntro(2);
    Create_PlayArea();
}

void PlayArea::Create_PlayArea() {
    plateGlass_ = Glass(this, Selected_Glass, kGlassPlace);
    // All three share one z, so their order here is their stacking: slush, then straw, then the
    // veil that lets the straw show through.
    for (Sprite** contents : {&slush_, &straw_, &slushVeil_}) {
        *contents = createSprite(this, "", kGlassPlace, Glass::kContentsZ);
    }
    straw_->hide();
    slushVeil_->setOpacity(200);

    pullHint_ = addChild(make<HintAnimation>(), kOverlayZ);
    resetPrompt_ = addChild(make<ResetPrompt>(), kResetPromptZ);
    nextButton_ = createSprite(this, "Common_next.png", {702, nearTop(960)}, kNextButtonZ);

    // The base is private, so the conversion is made here, inside the class, rather than in make.
    // The panels also need the straw, the pull hint and the reset prompt, which therefore come
    // first.
    SlushyLevel& level = *this;
    glassPanel_ = addChild(make<GlassPanel>(level, plateGlass_), kPanelZ);
    machinePanel_ = addChild(make<MachinePanel>(level, *pullHint_), kPanelZ);
    decorationPanel_ = addChild(make<DecorationPanel>(level, straw_, resetPrompt_), kDecorationZ);
    machinePanel_->hide();
    decorationPanel_->hide();
}

void PlayArea::Start_Vocal() {
    say("choose your favourite glass.mp3");
}

SlushyPanel* PlayArea::currentPanel() const {
    if (PanelNumer == kGlassPanel) return glassPanel_;
    if (PanelNumer == kMachinePanel) return machinePanel_;
    return decorationPanel_;
}

void PlayArea::onTouchesBegan(Vec2 point) {
    if (!isListening()) return;
    // An open prompt comes before the next button, so the level cannot move on under an unanswered
    // question.
    if (resetPrompt_->isOpen()) {
        resetPrompt_->pressAt(point);
    } else if (isOnLit(nextButton_, point)) {
        pressNext();
    } else {
        // Panels sit 150 above the level's origin: a touch at {479, 617} reaches the machine panel
        // as {479, 467}.
        currentPanel()->onTouchesBegan(point - SlushyPanel::kOrigin);
    }
}

void PlayArea::onTouchesMoved(Vec2 point) {
    if (isListening()) currentPanel()->onTouchesMoved(point - SlushyPanel::kOrigin);
}

void PlayArea::onTouchesEnded(Vec2 point) {
    if (isListening()) currentPanel()->onTouchesEnded(point - SlushyPanel::kOrigin);
    logDebug("Vec2(POSX*%.0f,POSY*%.0f)", point.x, point.y);
}

void PlayArea::celebrate(Vec2 point, float wait) {
    celebration_->ResetParticle(Burst::Small, point, wait);
}

void PlayArea::Appriciation(float wait) {
    scheduleOnce("Appriciation", wait, praise);
}

void PlayArea::inviteNext() {
    setLit(nextButton_, true);
    // A button that is already pulsing keeps its pulse instead of getting a second one on top.
    if (!nextButton_->isBusy()) ScaleInOutEffect(nextButton_);
    hints_->ShowTapHintHand(hints_->placeBeside(*nextButton_), HintAnimation::kFromTheLeft,
                            HintAnimation::kIdleHintWait);
}

void PlayArea::setControlsVisible(bool visible) {
    nextButton_->setVisible(visible);
    controlPanel_->setVisible(visible);
}

void PlayArea::pressNext() {
    // Shuts out touches while the button swells, so that a second tap cannot skip a panel.
    // ChangePanel opens the level to them again.
    isChangingPanel_ = true;
    hints_->HideHint();
    pullHint_->HideHint();
    // Silences the old panel's voice first; the other way round, the tap sound would be cut off
    // too.
    audio().stopAllEffects();
    TapSound();
    // The pulse may stop at any size, so the scale is put back before the swell.
    nextButton_->stopActions();
    nextButton_->setScale(1);
    nextButton_->run(swell(), [this] { ChangePanel(); });
}

void PlayArea::ChangePanel() {
    flash_->setOpacity(255);
    flash_->run(fadeOut(0.5f));
    setLit(nextButton_, false);

    // Must be fetched before PanelNumer goes up, as currentPanel depends on it.
    SlushyPanel* last = currentPanel();
    ++PanelNumer;
    if (PanelNumer == kMachinePanel) {
        enterMachinePanel();
    } else {
        enterDecorationPanel();
    }
    last->hide();
    currentPanel()->show();
    isChangingPanel_ = false;
}

void PlayArea::enterMachinePanel() {
    plateGlass_.setVisible(false);
    hideChildren();
    machinePanel_->begin();
    sayAfter(0.5f, "select your favourite falvour.mp3");
}

void PlayArea::enterDecorationPanel() {
    TakePhoto();
    plateGlass_.setVisible(true);
    park(nextButton_);
    decorationPanel_->begin();
    sayAfter(0.5f, "pick some decorative items.mp3");
}

void PlayArea::handOver() {
    // Ends listening for good, so nothing can be altered while the photos are taken. Redirect runs
    // on its own timer and does not wait for them, so both photo gaps have to fit into its 2.5
    // seconds.
    isShare = true;
    audio().stopAllEffects();
    TakePhotoForCamera();
    celebration_->ResetParticle(Burst::Big, kCanvasCenter, 0);
    scheduleOnce("Redirect", 2.5f, [this] { Redirect(); });
}

void PlayArea::TakePhoto() {
    const RenderTexture* photo = photograph(this, machinePanel_->machine().poured());
    const std::string path = save(photo, saved::kSlushyStraw);
    // The file is cheaper to draw, because its empty margins are known. The canvas stands in without one.
    const Picture picture = path.empty() ? photo->picture() : loadPicture(path);
    logDebug("p3....glass%d", Selected_Glass);
    for (Sprite* sprite : {slush_, slushVeil_}) {
        sprite->setPicture(picture);
        // The machine draws its slush at half size, so doubling the photo brings it to the full
        // size of the plate's glass.
        sprite->setScale(2);
        sprite->setPosition(kSlushPhotoPlaces[Selected_Glass - 1]);
    }
}

void PlayArea::TakePhotoForCamera() {
    const auto takeStraw = [this] {
        slushyPhotos.straw = save(photograph(this, {straw_}), saved::kSlushyStraw);
    };
    const auto takeSlush = [this] {
        slushyPhotos.slush = save(photograph(this, {slush_}), saved::kSlushyContents);
    };
    const auto takeStickers = [this] {
        const RenderTexture* photo = photograph(decorationPanel_, {decorationPanel_->stickerLayer()});
        slushyPhotos.stickers = save(photo, saved::kSlushyStickers);
    };
    // The gaps spread the costly saving over several frames.
    run(takeStraw, delay(kPhotoGap), takeSlush, delay(kPhotoGap), takeStickers);
}

void PlayArea::Redirect() {
    pushLastScene(createScene<Camera_fnal_main>(), this);
}

}  // namespace wembleton
