/*
 * Lets the child choose a straw, a sticker for it and stickers for the glass, then hand the level
 * over. A touch is offered to the buttons, the tray and the edit panel in turn, and one that none
 * of them takes may pick up a decoration. The tray reports a chosen thumbnail to decorate(), and
 * the edit panel reports a deletion to discard(). At most one decoration is held at a time, in
 * held_, and letGo() must run before that decoration is removed.
 */
#include "levels/slushy_icecandy/slushy/decoration_panel.h"

#include <algorithm>

#include "host/demo_class.h"
#include "levels/slushy_icecandy/slushy/slushy_globals.h"
#include "levels/slushy_icecandy/slushy/straws.h"

namespace wembleton {
namespace {

using enum DecorationTab;

// The tab's number also picks its picture, so Straws, which is 1, shows SM_ThDecorate1.png at x
// 183.
constexpr std::pair<DecorationTab, float> kTabColumns[] = {
    {Straws, 183}, {StrawStickers, 380}, {Stickers, 576}};
/// The thumbnail that the hand shows a child who has no straw yet.
constexpr int kHintedItem = 2;

constexpr Vec2 kNewStickerPlace{378, 295};
/// A dragged sticker rides above the finger, which would hide it.
constexpr Vec2 kFingerToSticker{0, 50};
constexpr Color kHeldTint{150, 150, 150};
constexpr int kStickerZ = 20;
constexpr int kHeldZ = 21;

constexpr float kPraiseDelay = 0.5f;

}  // namespace

void DecorationPanel::init() {
    stickerLayer_ = add<Layer>();
    createSprite(this, "SM_panel.png", fromBottom(384, 82));
    for (const auto& [tab, x] : kTabColumns) {
        tabs_[tab] =
            createSprite(this, numbered("SM_ThDecorate%d.png", static_cast<int>(tab)), fromBottom(x, 88));
    }
    replayButton_ = createSprite(this, "Common_Replay.png", {702, 810});
    doneButton_ = createSprite(this, "Common_next.png", {702, 699});
    tray_ = add<DecorationTray>([this](DecorationTab tab, int item) { decorate(tab, item); },
                                [this] { hintTray(); });
    editPanel_ = add<EditPanel>([this](Decoration* decoration) { discard(decoration); });

    // The straw's sticker is made once as a child of the straw and then only shown and hidden, so
    // its position counts in the straw's own space.
    strawSticker_ = straw_->add<Decoration>();
    strawSticker_->hide();
    lightStickerTabs(false);
    lightFinishButtons(false);
}

void DecorationPanel::begin() {
    hintTapAt(tabs_[Straws]->position());
}

void DecorationPanel::onTouchesBegan(Vec2 point) {
    // held_ is asked last: a second finger can still press buttons while a sticker is held, but
    // cannot take up another sticker.
    if (pressButtonAt(point) || tray_->pressAt(point) || editPanel_->pressAt(point) || held_) return;
    if (Decoration* decoration = decorationAt(point)) takeHold(decoration);
}

// Not the shared drag: a sticker has no target, and stays wherever it is let go on the glass.
void DecorationPanel::onTouchesMoved(Vec2 point) {
    // The straw's sticker and a locked sticker can be held, which opens the edit panel for them,
    // but not dragged. The buttons vanish only once a sticker really moves.
    if (!held_ || held_ == strawSticker_ || held_->isLocked) return;
    setButtonsVisible(false);
    held_->setPosition(point + kFingerToSticker);
}

void DecorationPanel::onTouchesEnded(Vec2 /*point*/) {
    demoClass::setMultiTouchOn(false);
    letGo();
}

bool DecorationPanel::pressButtonAt(Vec2 point) {
    if (isOnIdle(replayButton_, point)) {
        TapSound();
        replayButton_->run(swell());
        // No hand stays under the question; the way on is pointed at again should the child say no.
        level_.hints().HideHint();
        resetPrompt_->ask([this] { discardAll(); }, [this] { hintFinish(); });
        return true;
    }
    if (isOnLit(doneButton_, point)) {
        // A sticker under another finger gets back its plain tint and depth before the level moves
        // on.
        letGo();
        level_.handOver();
        TapSound();
        doneButton_->run(swell());
        return true;
    }
    for (const auto& [tab, button] : tabs_) {
        // A tab does not count as pressed while the tray is still sliding, so a slide is not cut
        // short by a second one.
        if (!isOnLit(button, point) || tray_->isBusy()) continue;
        DecorateItemThAction(tab);
        return true;
    }
    return false;
}

// The tab that is already open closes the tray, and another one opens it with its own thumbnails.
void DecorationPanel::DecorateItemThAction(DecorationTab tab) {
    level_.hints().HideHint();
    editPanel_->close();
    if (tray_->openTab() == tab) {
        tray_->close();
        return hintFinish();
    }

    tray_->open(tab);
    if (straw_->isVisible()) return hintFinish();
    // The way to a thumbnail is measured from where the tray stands at that moment, so the hand
    // waits for the slide to end.
    tray_->after(DecorationTray::kSlideSeconds, [this] { hintTray(); });
}

void DecorationPanel::hintTray() {
    // Until the first straw, the hand leads to a thumbnail, and follows the pages.
    const bool hasChosenAlready = straw_->isVisible();
    if (!hasChosenAlready && tray_->openTab()) hintTapAt(tray_->wayToItem(kHintedItem), 0.01f);
}

void DecorationPanel::hintFinish() {
    if (isLit(doneButton_)) hintButton(doneButton_);
}

// The straw tab is left out because it is the way to light the other two.
void DecorationPanel::lightStickerTabs(bool lit) {
    setLit(tabs_[StrawStickers], lit);
    setLit(tabs_[Stickers], lit);
}

void DecorationPanel::lightFinishButtons(bool lit) {
    setLit(replayButton_, lit);
    setLit(doneButton_, lit);
}

void DecorationPanel::setButtonsVisible(bool visible) {
    replayButton_->setVisible(visible);
    doneButton_->setVisible(visible);
    level_.setControlsVisible(visible);
}

void DecorationPanel::decorate(DecorationTab tab, int item) {
    level_.hints().HideHint();
    level_.Appriciation(kPraiseDelay);
    // This comes before hintFinish(), which does nothing while the done button is unlit.
    lightFinishButtons(true);
    hintFinish();
    switch (tab) {
        case Straws: return StarwTapAction(item);
        case StrawStickers: return StarwStickerTapAction(item);
        case Stickers: return StickerTapAction(item);
    }
}

void DecorationPanel::StarwTapAction(int straw) {
    lightStickerTabs(true);
    // The sticker was placed to suit the former straw, so a new straw starts without one.
    discard(strawSticker_);
    strawNumber_ = straw;
    straw_->setPicture(numbered("SM_StrawUse%d.png", straw));
    straw_->setPosition(strawPlace(Selected_Glass, straw));
    straw_->setScale(strawScale(Selected_Glass));
    straw_->show();
    level_.celebrate(straw_->position(), kPraiseDelay);
}

void DecorationPanel::StarwStickerTapAction(int kind) {
    // The same node serves every kind of straw sticker, so the lock, size and turn left by the
    // last one are undone first.
    strawSticker_->isLocked = false;
    strawSticker_->setTenths(10);
    strawSticker_->setRotation(0);
    strawSticker_->setPicture(numbered("SM_StrawStickerUse%d.png", kind));
    // The place is the middle of the straw's top edge, shifted by an offset that depends on which
    // straw was chosen.
    strawSticker_->setPosition(Vec2{straw_->width() / 2, straw_->height()} +
                               strawStickerOffset(strawNumber_));
    strawSticker_->show();
    edit(strawSticker_);
    level_.celebrate({406, 632}, kPraiseDelay);
}

// Each choice adds one more sticker. The layer holds the node, while stickers_ keeps a plain
// pointer that must go when the node does.
void DecorationPanel::StickerTapAction(int kind) {
    auto* sticker =
        stickerLayer_->addChild(make<Decoration>(numbered("SM_StickerUse%d.png", kind)), kStickerZ);
    sticker->setPosition(kNewStickerPlace);
    stickers_.push_back(sticker);
    edit(sticker);
    // The sticker's place is in the panel's space, and kOrigin turns it into the level's.
    level_.celebrate(kNewStickerPlace + kOrigin, kPraiseDelay);
}

void DecorationPanel::edit(Decoration* decoration) {
    editPanel_->open(decoration, decoration == strawSticker_ ? 0.6f : 0.45f);
}

void DecorationPanel::discard(Decoration* decoration) {
    // Another finger may be holding it.
    letGo();
    if (decoration == strawSticker_) {
        strawSticker_->hide();
        tray_->stopWiggling(StrawStickers);
    } else {
        // The pointer leaves the list before the node leaves its parent, so decorationAt() cannot
        // find a sticker that is gone.
        std::erase(stickers_, decoration);
        decoration->removeFromParent();
        tray_->stopWiggling(Stickers);
    }
}

void DecorationPanel::discardAll() {
    // The edit panel forgets its target before the stickers are removed. The discard() that
    // follows also lets go of any held sticker, so held_ is null by the time the layer is emptied.
    editPanel_->close();
    discard(strawSticker_);
    straw_->hide();
    stickers_.clear();
    stickerLayer_->removeAllChildren();

    tray_->close();
    tray_->stopWiggling(Straws);
    tray_->stopWiggling(Stickers);
    lightStickerTabs(false);
    lightFinishButtons(false);
    begin();
}

Decoration* DecorationPanel::decorationAt(Vec2 point) const {
    if (strawSticker_->isShown() && isTapped(this, strawSticker_, point)) return strawSticker_;
    // The search runs from the last sticker placed to the first, so where two overlap the later
    // one is taken.
    const auto latest =
        std::find_if(stickers_.rbegin(), stickers_.rend(),
                     [point](const Decoration* sticker) { return sticker->box().contains(point); });
    return latest == stickers_.rend() ? nullptr : *latest;
}

// Holding a decoration also opens the edit panel on it. That goes for a locked one too, or it
// could not be unlocked again; it merely keeps its plain tint.
void DecorationPanel::takeHold(Decoration* decoration) {
    held_ = decoration;
    held_->setZ(kHeldZ);
    if (!held_->isLocked) held_->setTint(kHeldTint);
    if (held_ != strawSticker_) audio().playEffect("salfiesticker pick.mp3");
    edit(held_);
}

// Does nothing when no decoration is held, so callers need not check first. It also brings back
// the buttons that a drag has hidden.
void DecorationPanel::letGo() {
    if (!held_) return;
    held_->setTint(kWhite);
    held_->setZ(kStickerZ);
    held_ = nullptr;
    setButtonsVisible(true);
}

}  // namespace wembleton
