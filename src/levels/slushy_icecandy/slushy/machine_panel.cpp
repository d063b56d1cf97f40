/*
 * Lets the child page through the flavours, choose one and pull the handle of the slush machine,
 * which does the pouring and owns the current flavour and the fill level. A touch goes to an
 * arrow, the handle or a thumbnail, in that order. The pour bar is refreshed from the machine in
 * update, and a full glass reports back through the callback handed over in init. Call begin
 * before the first pull, since it tells the machine which glass to fill.
 */
#include "levels/slushy_icecandy/slushy/machine_panel.h"

#include "levels/slushy_icecandy/slushy/slushy_globals.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

constexpr int kFreeFlavours = 2;
// A free flavour other than 1, with which the machine starts, so that the suggested tap has an
// effect.
constexpr int kHintedFlavour = 2;
constexpr float kListTop = 890;
constexpr Vec2 kThumbnailSlots[] = {{86, 633}, {86, 320}};

}  // namespace

void MachinePanel::init() {
    // The machine has to exist before the list, because thumbnailPicture asks it for the current
    // flavour.
    machine_ = add<SlushMachine>([this] {
        level_.celebrate({480, 345}, 0.5f);
        level_.inviteNext();
    });
    addList();
    addPourBar();
    setUpdating(true);
}

void MachinePanel::addList() {
    const Vec2 drop{0, dropBelowControls(kOrigin.y + kListTop)};
    createSprite(this, "SM_makerpanel.png", Vec2{105, 485} - drop);
    upArrow_ = createSprite(this, "SM_makerup.png", Vec2{85, 855} - drop);
    downArrow_ = createSprite(this, "SM_makerdown.png", Vec2{85, 116} - drop);

    locks_ = add<VideoLockedFamily>(1, kFlavourCount,
                                    [](int flavour) { return keys::Tool_Sub_candy_Slucy(flavour).name(); });
    for (int flavour = 1; flavour <= kFlavourCount; ++flavour) {
        const Vec2 slot = kThumbnailSlots[thumbnails_.slotOf(flavour) - 1];
        Sprite* thumbnail = createSprite(this, thumbnailPicture(flavour), slot - drop);
        thumbnails_.add(thumbnail);
        if (flavour > kFreeFlavours) {
            locks_->lock(flavour, thumbnail, thumbnail->size().center() + Vec2{10, -10}, 0.9f);
        }
    }
    thumbnails_.showPage(1);
    lightArrows(thumbnails_, upArrow_, downArrow_);
}

void MachinePanel::addPourBar() {
    Sprite* track = createSprite(this, "Loading_ProgressBack.png", {444, 914}, 4);
    track->setScale(0.8f);
    pourBar_ = track->add<ProgressBar>("Loading_Progress.png");
    pourBar_->setPosition(track->size().center());
}

void MachinePanel::begin() {
    machine_->setGlass(Selected_Glass);
    hintTapAt(thumbnails_.item(kHintedFlavour)->position());
}

void MachinePanel::update(float /*seconds*/) {
    pourBar_->setPercent(machine_->percent());
}

void MachinePanel::onTouchesBegan(Vec2 point) {
    if (isOnIdle(downArrow_, point)) {
        pressArrow(downArrow_, 1);
    } else if (isOnIdle(upArrow_, point)) {
        pressArrow(upArrow_, -1);
    } else if (machine_->isOnHandle(point) && !machine_->isHeld()) {
        machine_->grab(point);
    } else if (const int flavour = thumbnails_.itemAt(point)) {
        tapThumbnail(flavour);
    }
}

// Not the shared drag: the handle keeps to its track, and the slush pours for as long as it is pulled.
void MachinePanel::onTouchesMoved(Vec2 point) {
    if (machine_->pull(point)) pullHint_.HideHint();
}

void MachinePanel::onTouchesEnded(Vec2 /*point*/) {
    // Ending a tap on an arrow or a thumbnail must not bring the pull hint back.
    if (!machine_->isHeld()) return;
    machine_->release();
    if (machine_->percent() > 0) hintPull();
}

void MachinePanel::pressArrow(Sprite* arrow, int step) {
    TapSound();
    arrow->run(swell());
    turnPage(thumbnails_, step);
    lightArrows(thumbnails_, upArrow_, downArrow_);
}

void MachinePanel::tapThumbnail(int flavour) {
    Sprite* thumbnail = thumbnails_.item(flavour);
    // Choosing the current flavour again would make the next pull start a needless new layer.
    if (thumbnail->isBusy() || flavour == machine_->flavour()) return;
    if (locks_->isLocked(flavour)) {
        TapButtonSound();
        return locks_->requestVideo(flavour);
    }
    level_.hints().HideHint();
    MakerChangeAction(flavour);
    TapEffect(thumbnail);
    // Points at the handle after the first choice; from then on the hint returns when the handle
    // is let go before the glass is full.
    if (!std::exchange(hasChosen_, true)) hintPull();
}

void MachinePanel::MakerChangeAction(int flavour) {
    // Must precede the loop, which picks the highlighted picture by the machine's flavour.
    machine_->setFlavour(flavour);
    for (int each = 1; each <= kFlavourCount; ++each)
        thumbnails_.item(each)->setPicture(thumbnailPicture(each));
    level_.celebrate({471, 797}, 0.2f);
    level_.Appriciation(0.3f);
}

std::string MachinePanel::thumbnailPicture(int flavour) const {
    return numbered(flavour == machine_->flavour() ? "SM_SPanelMaker%d.png" : "SM_PanelMaker%d.png", flavour);
}

void MachinePanel::hintPull() {
    if (machine_->isFull()) return;
    // The hint lives in the level's space, hence the added origin: {479, 467} becomes {479, 617},
    // and the hand slides down from {509, 612} to {509, 497}, the direction in which a pull
    // counts.
    const Vec2 pivot = SlushMachine::kPivot + kOrigin;
    pullHint_.HideHint();
    pullHint_.OneWayHintAnimation(0, pivot + Vec2{30, -5}, pivot + Vec2{30, -120}, HintAnimation::kForever,
                                  2);
}

}  // namespace wembleton
