#pragma once

#include <array>

#include "framework/popup.h"

namespace wembleton {

/// Asks for one to five stars. A good rating leads to the host's review, a poor one to a support
/// note. It pauses nothing.
class RateUS : public Popup {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void CreatePopup();
    void addQuestion();
    void addRateButton();
    void showRating();
    /// The rating that a tap there gives; 0 beside the stars.
    int ratingAt(Vec2 point) const;
    void choose(int rating);
    void pressRateButton();
    /// Puts the support note in the place of the question and the stars.
    void ShowDiscordPopup();
    void openSupportLink();
    void askForReview();
    void close();
    void giveUpSquareBanner();

    std::array<Sprite*, 5> stars_{};
    Label* prompt_ = nullptr;
    Sprite* rateButton_ = nullptr;
    Label* rateCaption_ = nullptr;
    Label* supportLink_ = nullptr;
    bool showsSupportNote_ = false;
};

}  // namespace wembleton
