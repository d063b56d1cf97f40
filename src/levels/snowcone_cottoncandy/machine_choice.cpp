/*
 * Slides two discs in over a dimmed background and turns a touch point into the number of the
 * chosen machine. The owner passes touches to chooseAt, which answers kNoMachine until a resting
 * disc is hit, then closes the choice and returns 1 or 2.
 */
#include "levels/snowcone_cottoncandy/machine_choice.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr float kSlideSeconds = 0.7f;
constexpr float kExitLength = 800;
constexpr float kExitWait = 0.5f;

}  // namespace

void MachineChoice::init() {
    dimmer_ = createBackground(this, "Complete_PopupBg.png");
    discs_ = {addDisc(1, layout_.startX, layout_.restX),
              addDisc(2, IPAD_WIDTH - layout_.startX, IPAD_WIDTH - layout_.restX)};
    run(delay(layout_.wait + 0.1f), SoundAction("pop up Window open.mp3", 0.39f));
    hints_->ShowTapHintHand({layout_.restX, kCanvasCenter.y}, 0, layout_.wait + kSlideSeconds);
}

Sprite* MachineChoice::addDisc(int machine, float startX, float restX) {
    Sprite* disc = createSprite(this, layout_.disc, {startX, kCanvasCenter.y});
    // The move is relative: with a start of -316 and a rest of 184 the first disc travels 500 to
    // the right, and its mirror image 500 to the left.
    disc->run(delay(layout_.wait), backOut(moveBy(kSlideSeconds, {restX - startX, 0})));
    Sprite* icon = createSprite(disc, numbered(layout_.icon, machine), disc->size().center());
    // The hand has the first machine, so the second draws the eye by itself.
    if (machine == 2) icon->run(delay(layout_.wait + kSlideSeconds), wobble(0.2f, -5, 3));
    return disc;
}

int MachineChoice::chooseAt(Vec2 point) {
    for (int machine : {1, 2}) {
        Sprite* disc = discs_[machine - 1];
        // The busy test refuses a disc that is still sliding in, and isOpen_ refuses a second
        // choice during the half second before the discs leave.
        if (!isOpen_ || disc->isBusy() || !disc->box().contains(point)) continue;
        hints_->HideHint();
        TapEffect(disc);
        TapButtonSound();
        close();
        return machine;
    }
    return kNoMachine;
}

void MachineChoice::close() {
    isOpen_ = false;
    discs_[0]->run(delay(kExitWait), backIn(moveBy(kSlideSeconds, {-kExitLength, 0})), vanish());
    discs_[1]->run(delay(kExitWait), backIn(moveBy(kSlideSeconds, {kExitLength, 0})), vanish());
    // The dimming lasts 1.2 seconds, until the discs have finished their way out.
    dimmer_->run(delay(kExitWait + kSlideSeconds), vanish());
    run(delay(kExitWait + 0.1f), SoundAction("pop up Window close.mp3", 0.63f));
}

}  // namespace wembleton
