#pragma once

#include "framework/popup.h"
#include "host/key.h"

namespace wembleton {

/// The settings popup: the two sound switches, the ways to the language list and to the rating
/// popup, and the privacy links. Whoever opens it over a level also calls `PauseMethod`.
class Setting : public Popup {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onDiscard() override;

private:
    /// A button that is struck through while its kind of sound is off.
    struct SoundSwitch {
        Sprite* button = nullptr;
        Sprite* offLine = nullptr;
    };

    void CreatePopup();
    void addButtonRow();
    Sprite* addRowButton(const char* picture, float x, const char* caption, float fontSize);
    SoundSwitch makeSwitch(Sprite* button, const char* offLineName, int state);
    void addLinks();
    Label* addLink(const char* text, float x, float width);

    bool isFlipped(const SoundSwitch& soundSwitch, Vec2 point) const;
    /// Turns `state` between 1 and 0 and stores it. Answers the volume that goes with it.
    float flip(const SoundSwitch& soundSwitch, int& state, const Key<int>& key);
    template <class SubPopup>
    void openWith(Sprite* button);
    void openPrivacyPolicy();
    void revokeConsent();
    void close();

    SoundSwitch soundSwitch_;
    SoundSwitch musicSwitch_;
    Sprite* languagesButton_ = nullptr;
    Sprite* rateButton_ = nullptr;
    Label* privacyLink_ = nullptr;
    /// Null unless the host asks for it.
    Label* consentLink_ = nullptr;
};

}  // namespace wembleton
