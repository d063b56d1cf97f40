/*
 * Shows a message with Ok, or a question with Yes and No, on one panel that holds the widgets for
 * both forms. The setters change texts and positions after init has built everything. Ok, No and
 * the close button resume the screen beneath and remove the popup, while Yes goes to the mini-game
 * picker behind the loading cover.
 */
#include "screens/confirm_alert.h"

#include <algorithm>

#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "host/links.h"
#include "screens/change_of_scene.h"

namespace wembleton {
namespace {

constexpr float kButtonY = 95;
constexpr float kAnswerOffset = 180;

}  // namespace

void AlertMsgCommon::init() {
    Popup::init();
    CreatePopup();
    showSquareBanner();
    after(0.1f, [this] { PauseMethod(); });
}

void AlertMsgCommon::CreatePopup() {
    const Vec2 center = addPanel({702, 489}, 45)->size().center();
    title_ = addHeader("Alert");
    addCloseButton(10);
    okButton_ = addButton("RateUsBTN.png", "Ok", {center.x, kButtonY});
    // Yes and No exist from the start and wait at the parking place. SetConfirmationText just
    // swaps them with Ok, so the touch handler can test all the buttons without null checks.
    yesButton_ = addButton("Exit_YesBTN.png", "Yes", kParked);
    noButton_ = addButton("Exit_NoBTN.png", "No", kParked);

    // On a 3:4 screen a message of the full height would run under the buttons.
    const Vec2 place = center + Vec2{0, 15};
    // The box is centred on `place`, so twice the gap down to the top of Ok is the most it can
    // have without reaching the button. With the place at 259.5 and the button's top at 140 that
    // is 239, not 300. Ok therefore has to be made first.
    const Size box{450, std::min(300.0f, 2 * (place.y - okButton_->box().top()))};
    message_ = createLabelTTF(panel_, "Your energy already full.", 80, box, place, kPopupTextColor);
    extra_ = createLabelTTF(panel_, "", 51, {450, 50}, center + Vec2{0, 100}, kPopupTextColor);
    extra_->hide();
}

void AlertMsgCommon::SetTextName(const std::string& message) {
    message_->setText(MultiLanguage(message));
}

void AlertMsgCommon::SetConfirmationText(const std::string& question) {
    SetTextName(question);
    park(okButton_);
    // On a panel 702 wide, Yes stands at 171 and No at 531.
    yesButton_->setPosition({panel_->width() / 2 - kAnswerOffset, kButtonY});
    noButton_->setPosition({panel_->width() / 2 + kAnswerOffset, kButtonY});
}

void AlertMsgCommon::SetTitleAndText(const std::string& title, const std::string& message) {
    if (!title.empty()) title_->setText(MultiLanguage(title));
    if (!message.empty()) SetTextName(message);
}

void AlertMsgCommon::SetExtraText(const std::string& text) {
    extra_->setText(MultiLanguage(text));
    extra_->show();
}

void AlertMsgCommon::onTouchesBegan(Vec2 point) {
    if (isTapped(this, okButton_, point)) {
        closeWith(okButton_, 0.2f);
    } else if (isTapped(this, closeButton_, point)) {
        closeWith(closeButton_, 0.1f);
    } else if (isTapped(this, noButton_, point)) {
        closeWith(noButton_, 0.1f);
    } else if (isTapped(this, yesButton_, point)) {
        acknowledge(yesButton_);
        mainLayer_->run(
            delay(0.3f), [this] { leaveForPicker(); }, delay(5));
    }
}

void AlertMsgCommon::acknowledge(Sprite* button) {
    TapEffect2(button);
    TapButtonSound();
    demoClass::hideSQBannerAd();
}

void AlertMsgCommon::closeWith(Sprite* button, float seconds) {
    acknowledge(button);
    // The button is acknowledged at once, but the screen stays paused until the wait is over.
    // Resuming comes before the removal, after which this popup may no longer exist.
    mainLayer_->after(seconds, [this] {
        // The sounds that the opening paused are over with: the verdict is not said again.
        ResumeAllActivity();
        removeFromParent();
    });
}

void AlertMsgCommon::leaveForPicker() {
    // Nothing is resumed here: the wait runs on the cover, and the picker then replaces the
    // running scene.
    changeSceneWithLoading(this, [] { director().replace(links().miniGamePickerScene()); },
                           {.placement = "AlertMsgCommon", .hidesSmallAd = true});
}

}  // namespace wembleton
