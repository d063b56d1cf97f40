#pragma once

#include "framework/popup.h"

namespace wembleton {

/// Celebrates the level that a rewarded video has just unlocked.
class UnlockLevelPopup : public Popup {
public:
    /// Opens the popup on `parent` and pauses the screen beneath. `position` is the level's place in
    /// the list, from 0. `startLevel` is called as the popup goes, whether it was claimed or closed.
    static UnlockLevelPopup* showOn(Node* parent, int position, Callback startLevel = {});

    explicit UnlockLevelPopup(Callback startLevel = {}) : startLevel_(std::move(startLevel)) {}

    /// Pauses the screen beneath and fills in the level at that place in the list, from 0.
    void PauseMethod(int position);

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void HW1CreatePopup();
    void addTitles();
    void addThumbnail(int position);
    void addConfetti();
    void claim();
    void close();
    void leave();

    Callback startLevel_;
    Sprite* claimButton_ = nullptr;
};

}  // namespace wembleton
