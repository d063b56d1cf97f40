/*
 * Tells the opening story in four panels that lie side by side on one strip. `panel_` is the
 * current page: a press on the button raises it, slides the strip and starts the next spoken line.
 * The press on the last panel opens the home screen instead.
 */
#include "screens/story_screen.h"

#include "screens/change_of_scene.h"
#include "screens/home_screen.h"

namespace wembleton {
namespace {

constexpr int kPanelCount = 4;
constexpr float kPanelPitch = 2 * IPAD_WIDTH;
constexpr float kSlideSeconds = 0.5f;
/// How long a panel is up before the button comes.
constexpr float kListeningSeconds = 3;
constexpr Color kButtonTextOutline{166, 41, 12};

}  // namespace

void StoryScreen::init() {
    Screen::init();
    createBackground(this, "NEWStart_StoryBG.png");

    strip_ = add<Layer>();
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const Vec2 position = kCanvasCenter + Vec2{kPanelPitch * panel, 0};
        createSprite(strip_, numbered("NEWStart_Story%d.png", panel + 1), position)->setScale(0.9f);
    }
    addButton();
    tellPanel(0.3f);
    input().setEnabled(true);
}

void StoryScreen::addButton() {
    button_ = add<SC9Sprite>("StartScreen_StartButton.png", Size{270, 110});
    button_->setPosition({IPAD_WIDTH / 2, 80});
    createLabelTTF(button_, "Skip", 80, {230, 80}, button_->size().center() + Vec2{0, 5})
        ->setOutline(kButtonTextOutline, 4);
    holdButtonBack();
}

void StoryScreen::holdButtonBack() {
    // At scale 0 the button cannot be seen, and the action below keeps it busy for 3.2 seconds.
    button_->setScale(0);
    button_->run(delay(kListeningSeconds), backOut(scaleTo(0.2f, 1)));
}

void StoryScreen::tellPanel(float wait) {
    // As music, so that the line takes the place of the theme and of the line before it.
    after(wait, [line = numbered("StartStorySound_%d.mp3", panel_ + 1)] { audio().playMusic(line, false); });
}

void StoryScreen::onTouchesBegan(Vec2 /*point*/) {
    // The busy tests drop taps while the button is held back or the strip still slides.
    if (isTouched(button_) && !button_->isBusy() && !strip_->isBusy()) turnPage();
}

void StoryScreen::turnPage() {
    audio().stopMusic();
    TapSound();
    holdButtonBack();

    // On the last panel `panel_` goes from 3 to 4, which ends the story.
    if (++panel_ < kPanelCount) {
        tellPanel(kSlideSeconds);
        // The target is counted from the start, not from the last position: page 2 puts the strip
        // at minus two pitches, with the third panel in the centre.
        strip_->run(sineInOut(moveTo(kSlideSeconds, {-kPanelPitch * panel_, 0})));
    } else {
        // Another tap during the half second would raise `panel_` again and open a second scene.
        DisableTouch();
        after(0.5f, [] { startAfresh(createScene<MainScreen>); });
    }
}

}  // namespace wembleton
