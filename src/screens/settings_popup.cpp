/*
 * Builds the settings panel and answers its taps. For each kind of sound, `flip` keeps three
 * things in step: the global `effects` or `music`, the stored key and the line through the button.
 * The touch handler then hands the returned volume to the audio. The language and rating popups
 * are added as children of this one, and closing it hides the square banner at once but resumes
 * and removes a moment later.
 */
#include "screens/settings_popup.h"

#include "framework/shortcuts.h"
#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "host/settings.h"
#include "screens/language_picker.h"
#include "screens/panel_ornament.h"
#include "screens/rating_popup.h"

namespace wembleton {
namespace {

constexpr int kSubPopupZ = 100;
constexpr float kLinkY = 22;

}  // namespace

void Setting::init() {
    Popup::init();
    showSquareBanner();
    CreatePopup();
}

void Setting::CreatePopup() {
    addPanel({700, 488}, 26);
    addHeader("Setting");
    addButtonRow();
    // Placed 60 below the lower edge of the rate button, so the button row has to exist first.
    addPanelOrnament(panel_, "SettingTreats.png", 65, rateButton_->box().bottom() - 60);
    addCloseButton(5);
    addLinks();
}

void Setting::addButtonRow() {
    soundSwitch_ = makeSwitch(addRowButton("SettingSound.png", 95, "Sound", 35), "SoundOff", effects);
    musicSwitch_ = makeSwitch(addRowButton("SettingMusic.png", 262, "Music", 35), "MusicOff", music);
    languagesButton_ = addRowButton("SettingLanguage.png", 429, "Languages", 40);
    rateButton_ = addRowButton("SettingRateUs.png", 596, "Rate Us", 35);
}

Sprite* Setting::addRowButton(const char* picture, float x, const char* caption, float fontSize) {
    Sprite* button = createSprite(panel_, picture, {x, panel_->height() - 155 * IPAD_HEIGHT1 / IPAD_HEIGHT});
    const float width = button->width();
    // The caption hangs by its top edge from a point 5 below the button, so a larger font grows
    // downwards, away from the picture.
    createLabelTTF(button, caption, fontSize, {width, fontSize}, {width / 2, -5}, kBlack)
        ->setAnchor({0.5f, 1});
    return button;
}

Setting::SoundSwitch Setting::makeSwitch(Sprite* button, const char* offLineName, int state) {
    Sprite* offLine = createSprite(button, "SettingOffLine.png", button->size().center());
    offLine->setName(offLineName);
    offLine->setVisible(state == 0);
    return {button, offLine};
}

void Setting::addLinks() {
    if (demoClass::IsShowRevokeConsent()) {
        // On a panel 700 wide the two links stand at 180 and 520. Their plates are 340 wide and
        // reach from 10 to 350 and from 350 to 690, so a wider link would make them overlap.
        consentLink_ = addLink("Revoke Consent", 180, 300);
        privacyLink_ = addLink("Privacy Policy", panel_->width() - 180, 300);
    } else {
        privacyLink_ = addLink("Privacy Policy", panel_->width() / 2, 350);
    }
}

Label* Setting::addLink(const char* text, float x, float width) {
    // The links lie on the panel's frame, where they could not be read without a plate.
    panel_->add<SC9Sprite>("SC9_SettingLink.png", Size{width + 40, 60})->setPosition({x, kLinkY - 2});
    return createLabelTTF(panel_, text, 35, {width, 35}, {x, kLinkY}, kBlack);
}

void Setting::onTouchesBegan(Vec2 point) {
    if (isTouchTakenByAd()) return;
    if (isTapped(this, privacyLink_, point)) {
        openPrivacyPolicy();
    } else if (isTapped(this, consentLink_, point)) {
        revokeConsent();
    } else if (isFlipped(soundSwitch_, point)) {
        // The new state, 0 or 1, doubles as the volume.
        audio().setEffectsVolume(flip(soundSwitch_, effects, keys::effect_Vol));
    } else if (isFlipped(musicSwitch_, point)) {
        audio().setMusicVolume(flip(musicSwitch_, music, keys::music_Vol));
    } else if (isPressed(languagesButton_, point)) {
        openWith<LanguageSelection>(languagesButton_);
    } else if (isPressed(rateButton_, point)) {
        openWith<RateUS>(rateButton_);
    } else if (isDismissal(point)) {
        close();
    }
}

void Setting::onDiscard() {
    demoClass::hideSQBannerAd();
}

bool Setting::isFlipped(const SoundSwitch& soundSwitch, Vec2 point) const {
    // One bounce may still be running, so that a quick second tap takes the first back.
    return isTapped(this, soundSwitch.button, point) && soundSwitch.button->actionCount() <= 1;
}

// `state` refers to the global itself, so the change holds beyond this popup at once. A 1 becomes
// 0, and any other value becomes 1.
float Setting::flip(const SoundSwitch& soundSwitch, int& state, const Key<int>& key) {
    // Asked for while the old volume still holds, since the caller sets the new one after this
    // method returns.
    TapSound();
    TapEffect(soundSwitch.button);
    state = state == 1 ? 0 : 1;
    soundSwitch.offLine->setVisible(state == 0);
    key.set(state);
    return state;
}

// The template can be defined here because its uses are in this file. A use from another file
// would need the definition in the header.
template <class SubPopup>
void Setting::openWith(Sprite* button) {
    TapSound();
    TapEffect(button);
    mainLayer_->run(
        delay(0.25f), [this] { addChild(make<SubPopup>(), kSubPopupZ); }, delay(0.75f));
}

void Setting::openPrivacyPolicy() {
    TapSound();
    OpenURL(settings().privacyPolicyLink);
}

void Setting::revokeConsent() {
    TapEffect(consentLink_);
    TapSound();
    consentLink_->after(0.2f, [] {
        // The hold comes first, so that it is already in force when the consent request starts.
        demoClass::SetAppOpenAdsNeedToDisplay(demoClass::kUsualHold);
        demoClass::RevokeConsent();
    });
}

void Setting::close() {
    TapSound();
    TapEffect(closeButton_);
    demoClass::hideSQBannerAd();
    mainLayer_->after(0.2f, [this] {
        // Resuming is a method of this popup, so it has to happen before the popup is removed.
        ResumeMethod();
        removeFromParent();
    });
}

}  // namespace wembleton
