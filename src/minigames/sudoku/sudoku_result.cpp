/*
 * Builds the closing card of a sudoku from the outcome and the seconds left, both fixed at
 * construction. init() lays the card first and then the win or the time-over content on top of it.
 * Each button leads to another scene by way of addWayTo(), and all of them share the main layer as
 * their lock.
 */
#include "minigames/sudoku/sudoku_result.h"

#include "minigames/picker/picker.h"
#include "minigames/sudoku/sudoku_screen.h"

namespace wembleton {
namespace {

constexpr float kMiddle = IPAD_WIDTH / 2;
constexpr Color kTitleColor{251, 255, 53};
constexpr Color kTitleOutline{130, 45, 2};
constexpr Color kTimeColor{0, 109, 195};
constexpr const char* kClock = "sudoku_LC_Timer.png";
constexpr const char* kNewPuzzleButton = "sudoku_NextBTN.png";

}  // namespace

std::string clockText(int seconds) {
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "01:02:05".
    return format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void Sudoku_LevelComplete::init() {
    Popup::init();
    keys::isSudokuMaintain.set(false);
    addCard();
    if (Sudoku_POPUP_IS == Outcome::Won) {
        showWin();
    } else {
        showTimeOver();
    }
}

// Words and buttons would be lost among the board's digits. The card grows with the screen, as the
// title and the buttons move apart.
void Sudoku_LevelComplete::addCard() {
    // With a HeightAdjust of 40 the title goes up 40 and the buttons go down 40, so the card gains
    // 80 in height.
    add<SC9Sprite>("sudoku_LC_Card.png", Size{660, 820 + 2 * HeightAdjust})->setPosition({kMiddle, 470});
}

template <class Next>
void Sudoku_LevelComplete::addWayTo(const char* picture, Vec2 position) {
    Button* button = addChild(createButtonTP(picture));
    button->setPosition(position);
    button->setZoomsOnPress(false);
    const auto leave = [this] {
        changeSceneWithLoading<Next>(this, {.placement = "Sudoku_LevelComplete", .hidesSmallAd = true});
    };
    button->onClick([this, button, leave] {
        // The test covers both buttons of a win: once one is tapped, the other is dead too, and
        // two scene changes cannot be started together.
        if (mainLayer_->isBusy()) return;
        ButtonSound();
        TapEffect2(button);
        // The scene change starts after the squash, and the five seconds behind it keep the layer
        // busy while the next scene loads.
        mainLayer_->run(delay(0.3f), leave, delay(5));
    });
}

void Sudoku_LevelComplete::showWin() {
    addTitle("WINNER");
    addTimeLeft();
    // The star rises by half of HeightAdjust and the time panel sinks by half, so both keep their
    // place between the title and the buttons on a taller screen.
    addRockingPicture("sudoku_LC_Star.png", {kMiddle + 4, 573 + HeightAdjust / 2});
    addWayTo<Sudoku>(kNewPuzzleButton, {kMiddle + 120, 176 - HeightAdjust});
    addWayTo<MiniGameLS>("sudoku_LevelBTN.png", {kMiddle - 120, 176 - HeightAdjust});
}

void Sudoku_LevelComplete::showTimeOver() {
    addTitle("GAME OVER");
    createLabelTTF(this, "TIME IS OVER!", 62, {300, 62}, {kMiddle, 658 + HeightAdjust / 2});
    createLabelTTF(this, "TRY AGAIN!", 62, {300, 62}, {kMiddle, 607 + HeightAdjust / 2});
    addRockingPicture(kClock, {kMiddle, 450 - HeightAdjust / 2});
    addWayTo<Sudoku>(kNewPuzzleButton, {kMiddle, 190 - HeightAdjust});
}

void Sudoku_LevelComplete::addTitle(const char* english) {
    createLabelTTF(this, english, 85, {550, 85}, {kMiddle, 775 + HeightAdjust}, kTitleColor)
        ->setOutline(kTitleOutline, 3);
}

void Sudoku_LevelComplete::addTimeLeft() {
    Sprite* panel = createSprite(this, "sudoku_Time_Pnl2.png", {kMiddle + 12, 400 - HeightAdjust / 2});
    AdjustScale1(createSprite(panel, kClock, {10, panel->height() / 2}), 95);
    createVerbatimLabel(panel, clockText(Sudoku_TimeCount), 50, {193, 50},
                        panel->size().center() + Vec2{20, 4}, kTimeColor);
}

void Sudoku_LevelComplete::addRockingPicture(const char* picture, Vec2 position) {
    createSprite(this, picture, position)->run(wobble(0.5f, 5));
}

}  // namespace wembleton
