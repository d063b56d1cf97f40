/*
 * Asks for a star rating and sends the player on by its value. A tap on a star writes
 * `keys::RatingGiven`, and both the lit stars and the opacity of the rate button are drawn from
 * that key. The button then leads to the host's review or, for a poor rating, to a support note
 * built on the same panel, where it serves to close the popup. The exits here hide the square
 * banner unless the settings popup is the parent.
 */
#include "screens/rating_popup.h"

#include "framework/shortcuts.h"
#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "host/settings.h"
#include "screens/settings_popup.h"

namespace wembleton {
namespace {

// Ratings of 4 and 5 lead to the review, 1 to 3 to the support note.
constexpr int kLeastGoodRating = 4;
constexpr int kDimmedOpacity = 150;
constexpr const char* kLitStarName = "StarUp";
constexpr Color kLinkColor{38, 135, 27};
constexpr const char* kSupportMessage =
    "We appreciate your feedback and value your input. Please feel free to reach out on our WhatsApp's "
    "link for any questions or concerns.";

// Zero stands for no rating, as `ratingAt` gives 1 to 5 for a star. The key is read, not a field
// of the popup, so a rating stored before it opened counts too.
bool hasRating() {
    return keys::RatingGiven.get() > 0;
}

}  // namespace

void RateUS::init() {
    Popup::init();
    showSquareBanner();
    CreatePopup();
}

void RateUS::CreatePopup() {
    addPanel({700, 488}, 26);
    addHeader("Rate Us");
    addCloseButton(5);
    addQuestion();
    addRateButton();
    // Has to come last, because it uses the stars and the rate button made just above.
    showRating();
}

void RateUS::addQuestion() {
    const auto [width, height] = panel_->size();
    prompt_ = createLabelTTF(panel_, "We will be very happy with your assessment!", 85, {width * 0.9f, 120},
                             {width / 2, height - 137}, kBlack, -5);
    // With a step of 126 the five stars stand at 105, 231, 357, 483 and 609.
    float x = 105;
    for (Sprite*& star : stars_) {
        star = createSprite(panel_, "RateUsStarBack.png", {x, height / 2});
        star->setScale(1.2f);
        // The lit picture is a child of the empty star, so it shares its scale and disappears with
        // it. `showRating` finds it by this name.
        createSprite(star, "RateUsStarUP.png", star->size().center())->setName(kLitStarName);
        x += 126;
    }
}

void RateUS::addRateButton() {
    rateButton_ = createSprite(panel_, "RateUsBTN.png", {panel_->width() / 2, 80});
    rateCaption_ =
        createLabelTTF(rateButton_, "Rate Us", 80, {285, 70}, rateButton_->size().center() + Vec2{0, 4});
}

void RateUS::showRating() {
    for (int index = 0; index < std::ssize(stars_); ++index) {
        // A rating of 3 lights the indexes 0 to 2 and leaves 3 and 4 dark.
        stars_[index]->childByName(kLitStarName)->setVisible(index < keys::RatingGiven.get());
    }
    rateButton_->setOpacity(hasRating() ? 255 : kDimmedOpacity);
}

void RateUS::onTouchesBegan(Vec2 point) {
    if (isTouchTakenByAd()) return;
    if (isDismissal(point)) {
        close();
    } else if (hasRating() && isTapped(this, rateButton_, point)) {
        pressRateButton();
    } else if (isPressed(supportLink_, point)) {
        openSupportLink();
    } else if (const int rating = ratingAt(point)) {
        choose(rating);
    }
}

int RateUS::ratingAt(Vec2 point) const {
    for (int index = 0; index < std::ssize(stars_); ++index) {
        // `isTapped` goes by the box alone, so without the visibility test the stars hidden by the
        // support note would still take ratings.
        if (stars_[index]->isVisible() && isTapped(this, stars_[index], point)) return index + 1;
    }
    return 0;
}

void RateUS::choose(int rating) {
    // A tap on the star already chosen makes no sound and writes nothing. A lower star does lower
    // the rating, say from 5 to 2.
    if (rating == keys::RatingGiven.get()) return;
    TapSound();
    keys::RatingGiven.set(rating);
    showRating();
}

void RateUS::pressRateButton() {
    TapEffect(rateButton_);
    TapSound();
    // Tested before the rating, because the poor rating that brought the note is still stored and
    // would build the note a second time.
    if (showsSupportNote_) {
        giveUpSquareBanner();
        mainLayer_->after(0.2f, [this] { NEW_popupExit(mainLayer_, dimmer_, this); });
    } else if (keys::RatingGiven.get() < kLeastGoodRating) {
        ShowDiscordPopup();
    } else {
        keys::isRateUSDntAsk.set(true);
        giveUpSquareBanner();
        mainLayer_->after(0.3f, [this] { askForReview(); });
    }
}

void RateUS::ShowDiscordPopup() {
    showsSupportNote_ = true;
    prompt_->hide();
    // Hidden and not removed, since `ratingAt` still goes through `stars_` on later taps.
    for (Sprite* star : stars_) star->hide();
    rateCaption_->setText(MultiLanguage("Ok"));

    const auto [width, height] = panel_->size();
    const std::string& link = settings().MessagingChannelLink;
    if (link.empty()) {
        // The note would point to a link that is not there.
        createLabelTTF(panel_, "Thank you!", 85, {width * 0.85f, 120}, {width / 2, height / 2 + 40}, kBlack);
        return;
    }
    createLabelTTF(panel_, kSupportMessage, 55, {width * 0.9f, 150}, {width / 2, height - 150}, kBlack);
    // Anchored by its right edge at 165, while the link is anchored by its left edge at 190, so
    // the two boxes stay 25 apart.
    createLabelTTF(panel_, "Support : ", 55, {130, 55}, {165, height / 2 - 25}, kBlack)->setAnchor({1, 0.5f});
    supportLink_ =
        createVerbatimLabel(panel_, link, 60, {width * 0.68f, 80}, {190, height / 2 - 25}, kLinkColor, 8);
    supportLink_->setAnchor({0, 0.5f});
    supportLink_->setAlignment(HAlign::Left, VAlign::Center);
    supportLink_->setUnderlined(true);
}

void RateUS::openSupportLink() {
    mainLayer_->run(delay(0.5f));
    TapSound();
    TapEffect(supportLink_);
    OpenURL(settings().MessagingChannelLink);
}

void RateUS::askForReview() {
    // The first good rating opens the host's review inside the app, with app-open ads held off.
    // Once that flag is set, later ones open the store page.
    if (keys::RateusOpenOnce.get()) {
        OpenURL(settings().storePageLink(settings().packageId));
    } else {
        demoClass::SetAppOpenAdsNeedToDisplay(demoClass::kUsualHold);
        keys::RateusOpenOnce.set(true);
        demoClass::InAppReviewOpen();
    }
    removeFromParent();
}

void RateUS::close() {
    TapSound();
    TapEffect(closeButton_);
    giveUpSquareBanner();
    mainLayer_->after(0.2f, [this] { removeFromParent(); });
}

// Looks at the parent to learn who opened the popup, so it has to be called while the popup is
// still attached.
void RateUS::giveUpSquareBanner() {
    // The settings popup beneath still needs it.
    if (!dynamic_cast<Setting*>(parent())) demoClass::hideSQBannerAd();
}

}  // namespace wembleton
