/*
 * Puts every delayed step of a mini-game screen on the main layer, where a running action also
 * makes isLocked() true. One sequence thus both times the effect of a tap and blocks further input
 * until it ends. init() must come first, because the layer it adds is what the other methods queue
 * their steps on.
 */
#include "minigames/shared/mini_game_screen.h"

namespace wembleton {
namespace {

constexpr int kHelpZ = 1000;
/// Keeps the finger that opened the help from closing it again.
constexpr float kHelpOpenedLock = 0.5f;
/// Outlasts the loading cover.
constexpr float kLeavingLock = 5;

}  // namespace

void MiniGameScreen::init() {
    Screen::init();
    mainLayer_ = add<Layer>();
    mainLayer_->setName("MainLayer");
}

void MiniGameScreen::answerTap(Node* button, TapMotion motion) {
    ButtonSound();
    motion(button);
}

Button* MiniGameScreen::addButton(Node* parent, std::string picture, Vec2 position, int z, Callback clicked,
                                  TapMotion motion) {
    Button* button = parent->addChild(createButtonTP(std::move(picture)), z);
    button->setPosition(position);
    button->onClick([this, button, motion, clicked = std::move(clicked)] {
        // Asked at each click, not when the button is made, so a button added before the help
        // exists still respects it.
        if (isLocked() || isHelpOpen()) return;
        answerTap(button, motion);
        clicked();
    });
    return button;
}

HelpPopup* MiniGameScreen::addHelp(const std::string& picture, Vec2 closeOffset) {
    help_ = addChild(make<HelpPopup>(picture, closeOffset), kHelpZ);
    return help_;
}

void MiniGameScreen::openHelp() {
    // The lock lasts 0.8 seconds in all: 0.3 for the squash, then the help opens, then 0.5 more.
    mainLayer_->run(
        delay(kTapSeconds), [this] { help_->open(); }, delay(kHelpOpenedLock));
}

void MiniGameScreen::CloseHelpPopup(Callback closed) {
    if (!isTouched(help_->closeButton())) return;
    answerTap(help_->closeButton());
    mainLayer_->after(kTapSeconds, [this, closed = std::move(closed)] {
        help_->close();
        if (closed) closed();
    });
}

void MiniGameScreen::leave(std::string placement, Callback arrive, FullScreenAd ad) {
    const SceneChangeOptions options{.ad = ad, .placement = std::move(placement), .hidesSmallAd = true};
    const auto cover = [this, options, arrive = std::move(arrive)] {
        changeSceneWithLoading(this, arrive, options);
    };
    mainLayer_->run(delay(kTapSeconds), cover, delay(kLeavingLock));
}

}  // namespace wembleton
