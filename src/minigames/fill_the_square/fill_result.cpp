/*
 * Records the level just won, slides in the buttons and leads on to the next level, the same one
 * or the list. Opening the screen already moves FTSWhichLevelSeq on by one, while the pack and
 * place still name the level won. Each way out has to bring these globals back into step before
 * the next scene reads them.
 */
#include "minigames/fill_the_square/fill_result.h"

#include "host/demo_class.h"
#include "minigames/fill_the_square/fill_levels.h"
#include "minigames/fill_the_square/fill_play.h"
#include "minigames/minigame_globals.h"

namespace wembleton {
namespace {

/// Everything moves down by this much, to leave room for the square banner.
constexpr float kBannerRoom = 200;
constexpr float kBannerDelay = 0.35f;
// Buttons start this far to the left of their place and then move by the same amount, so the two
// uses must stay equal.
constexpr Vec2 kSlide{1500, 0};

struct Choice {
    const char* picture;
    const char* caption;
    float y;
    /// To the right, to clear the button's symbol.
    float captionShift;
    Color outline;
    // The times grow from 0.5 to 0.9 seconds down the column, so the buttons arrive one after
    // another.
    float slideSeconds;
};

constexpr Color kGreen{2, 147, 27};
constexpr Color kBlue{41, 97, 203};
constexpr Choice kNext{"FTS_btn_next.png", "Next", 580, 30, kGreen, 0.5f};
constexpr Choice kAgain{"FTS_btn_play_agin.png", "Play again", 440, 40, kBlue, 0.7f};
constexpr Choice kMenu{"FTS_btn_home_victory_screen.png", "Menu", 300, 32, kBlue, 0.9f};

Sprite* slideIn(Node* parent, const Choice& choice) {
    Sprite* button = createSprite(parent, choice.picture, Vec2{IPAD_WIDTH / 2, choice.y} - kSlide);
    const Vec2 captionPlace = button->size().center() + Vec2{choice.captionShift, 6};
    createLabelTTF(button, choice.caption, 63, {256, 63}, captionPlace)->setOutline(choice.outline, 2);
    button->run(bounceInOut(moveBy(choice.slideSeconds, kSlide)));
    return button;
}

}  // namespace

void FTSGameOverScreen::init() {
    MiniGameScreen::init();
    input().setEnabled(true);
    lockFor(kOpeningLock);
    playSound("level completed_final.mp3");

    // After level 7 is won, completedLevel is 7 and the global is 8.
    const int completedLevel = FTSWhichLevelSeq++;
    fill::recordCompleted(completedLevel);

    createSprite(this, "FTS_bg.png", kCanvasCenter, -1);
    createSprite(this, "FTS_PlaceSetting.png", kCanvasCenter, -1);
    addCongratulations(completedLevel);
    if (completedLevel < fill::kLevelCount) nextButton_ = slideIn(mainLayer_, kNext);
    againButton_ = slideIn(mainLayer_, kAgain);
    menuButton_ = slideIn(mainLayer_, kMenu);

    // This moves what hangs on mainLayer_. The backgrounds and stars belong to the screen itself
    // and stay in place.
    mainLayer_->setY(-kBannerRoom);
    after(kBannerDelay, [this] { demoClass::showSQBannerAd(this); });
}

void FTSGameOverScreen::addCongratulations(int completedLevel) {
    // They fill the banner's room while there is no banner.
    createSprite(this, "Cmplt_Stars.png", {IPAD_WIDTH / 2, 730})->setScale(0.65f);
    createLabelTTF(mainLayer_, "CONGRATULATIONS !!!", 60, {600, 60}, {IPAD_WIDTH / 2, 800});
    auto* plate = mainLayer_->add<SC9Sprite>("FTS_NameIMG.png", Size{200, 52});
    plate->setPosition({IPAD_WIDTH / 2, 730});
    createVerbatimLabel(plate, fill::levelCaption(completedLevel), 42, {175, 42},
                        plate->size().center() + Vec2{0, 2});
}

void FTSGameOverScreen::onTouchesBegan(Vec2 /*point*/) {
    if (isLocked()) return;

    if (isTouched(menuButton_)) {
        goToMenu();
    } else if (isTouched(againButton_)) {
        playAgain();
    } else if (isTouched(nextButton_)) {
        playNext();
    }
}

void FTSGameOverScreen::playNext() {
    // A new pack is entered through the level select.
    const bool endsPack = FTSWhichSubLavel == fill::kLevelsPerPack;
    fill::reachNextLevel();
    leaveFrom(nextButton_, endsPack ? popScene : replaceScene<FTSPlayarea>);
}

void FTSGameOverScreen::playAgain() {
    // Takes back the step made in init(). Pack and place have not moved yet, so the caption and
    // the loaded file agree again.
    --FTSWhichLevelSeq;
    leaveFrom(againButton_, replaceScene<FTSPlayarea>);
}

void FTSGameOverScreen::goToMenu() {
    // The next level is noted as reached even when the child goes back to the list.
    fill::reachNextLevel();
    leaveFrom(menuButton_, popScene);
}

void FTSGameOverScreen::leaveFrom(Node* button, Callback arrive) {
    answerTap(button);
    mainLayer_->after(kTapSeconds, demoClass::hideSQBannerAd);
    leave("FTSGameOver", std::move(arrive));
}

}  // namespace wembleton
