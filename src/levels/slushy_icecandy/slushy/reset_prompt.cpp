/*
 * Asks the reset question and runs the callback for the answer after the card has shrunk. A set
 * confirmed_ marks a question still open to an answer, so ask needs a non-empty one, or pressAt
 * would ignore both buttons.
 */
#include "levels/slushy_icecandy/slushy/reset_prompt.h"

#include "levels/slushy_icecandy/slushy/panel.h"

namespace wembleton {

void ResetPrompt::init() {
    dimmer_ = createBackground(this, "PopUp_Bg.png");
    dimmer_->setScale(2);
    dimmer_->hide();
    card_ = add<ResetQuestion>("Do You Really Want reset slush?");
    card_->setScale(0);
}

void ResetPrompt::ask(Callback confirmed, Callback declined) {
    confirmed_ = std::move(confirmed);
    declined_ = std::move(declined);
    PopupOpenSound();
    dimmer_->show();
    card_->run(scaleTo(0.5f, 1), delay(0.2f),
               [this] { voice_ = audio().playEffect("are you sure you want to reset the slush.mp3"); });
}

void ResetPrompt::pressAt(Vec2 point) {
    if (!confirmed_) return;
    if (isTapped(this, card_->noButton(), point)) {
        answer(card_->noButton(), declined_);
        PopupCloseSound();
    } else if (isTapped(this, card_->yesButton(), point)) {
        // Comes before answer, whose tap sound it would otherwise silence.
        audio().stopAllEffects();
        answer(card_->yesButton(), confirmed_);
    }
}

void ResetPrompt::answer(Sprite* button, Callback then) {
    // Blocks a second answer during the shrinking. The callback was passed by value, so clearing
    // the member leaves it intact.
    confirmed_ = nullptr;
    audio().stopEffect(voice_);
    TapSound();
    button->run(swell());
    card_->stopActions();
    card_->run(
        scaleTo(0.5f, 0), [this] { dimmer_->hide(); }, std::move(then));
}

}  // namespace wembleton
