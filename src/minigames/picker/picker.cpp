/*
 * Lays out the game tiles in a scrolling list of two columns and opens the game whose tile is
 * tapped. Each tile carries its own function for opening its game, so a new game needs only a line
 * in `addTiles`. The back button is not part of the list: its touches arrive in `onTouchesEnded`,
 * which leads to the level list.
 */
#include "minigames/picker/picker.h"

#include <cmath>

#include "engine/ui/scroll_view.h"
#include "minigames/arrow_box/arrow_level_select.h"
#include "minigames/dots_and_boxes/mode_chooser.h"
#include "minigames/fill_the_square/fill_level_select.h"
#include "minigames/memory/memory_screen.h"
#include "minigames/sudoku/sudoku_screen.h"
#include "screens/level_list.h"

namespace wembleton {
namespace {

constexpr Color kTitleColor{255, 193, 37};
constexpr float kListHeight = 1130;
constexpr float kColumnX[] = {215, 551};
/// From the top of the list to the centres of the first row.
constexpr float kFirstRowDepth = 192.7778f;
constexpr float kRowGap = 25;
/// The tiles' pictures are drawn narrow to make up for it.
constexpr float kTileStretch = 1.2f;

struct Game {
    const char* tile;
    Callback open;
};

void addPlayPlate(Node* tile) {
    auto* plate = tile->add<SC9Sprite>("NewSc9Pop_GreenBTN_Small.png", Size{182, 64});
    plate->setPosition({tile->width() / 2, 40});
    setButtonLabelOutline(createLabelTTF(plate, "Play", 43, {150, 43}, plate->size().center() + Vec2{0, 4}));
}

}  // namespace

void MiniGameLS::init() {
    MiniGameScreen::init();
    setSwallowsTouches(true);
    // `onTouchesEnded` ignores the back button for this first half second.
    lockFor(0.5f);

    auto* background = make<SC9Sprite>("MG_BG.png", Size{IPAD_WIDTH1 * 1.1f, IPAD_HEIGHT1 * 1.8f});
    addChild(background, -1)->setPosition(kCanvasCenter);
    HW1CreatePopup();
}

void MiniGameLS::HW1CreatePopup() {
    const float headerY = IPAD_HEIGHT - 70 + HeightAdjust;
    StringConvertToUpperCase(
        createLabelTTF(mainLayer_, "Mini Game", 62, {436, 62}, {IPAD_WIDTH / 2, headerY}, kTitleColor));
    addTiles();
    backButton_ = createSprite(this, "MG_LS_BackBTN.png", {70 - WidthAdjust + NotchPixel, headerY});
}

void MiniGameLS::addTiles() {
    // The memory game opens through its own function, which sets the level back to 1; the others
    // just replace the scene.
    const std::vector<Game> games = {
        {"MG_LS_FillTheSquare.png", replaceScene<FTS_LS>},
        {"MG_LS_ConnectTheDot.png", replaceScene<CTD_ChoosePlayerType>},
        {"MG_LS_SwipeSquiral.png", replaceScene<SwipeSquiral_LS>},
        {"MG_LS_Sudoku.png", replaceScene<Sudoku>},
        {"MG_LS_FlipTheCard.png", Memory_Playarea::startAtFirstLevel},
    };

    // `HeightAdjust` counts twice because the list also starts that much lower: at 50 it is 100
    // taller and begins 50 down, so its top rises by 50.
    const Size view{IPAD_WIDTH, IPAD_HEIGHT - 135 + 2 * HeightAdjust - NotchPixel};
    auto* list = mainLayer_->add<ScrollView>(ScrollView::Axis::Vertical, view, Size{IPAD_WIDTH, kListHeight});
    list->setBounces(true);
    list->setPosition({0, -HeightAdjust});

    // For a content height of 1130 this is 937, the fraction being cut off.
    const float firstRowY = std::trunc(list->content()->height() - kFirstRowDepth);
    for (int place = 0; const Game& game : games) {
        // The tile keeps its own copy of the function, since `games` is gone once this method
        // returns.
        Button* tile = addButton(list->content(), game.tile, {}, 0,
                                 [this, open = game.open] { MainThumbTouched(open); });
        // Places fill row by row: place 3 is the right column of row 1, and place 4 starts row 2
        // on the left.
        const int row = place / 2;
        tile->setPosition({kColumnX[place % 2], firstRowY - row * (tile->height() + kRowGap)});
        // Only the width is stretched, so the row spacing, which goes by height, stays as it is.
        tile->setScaleX(kTileStretch);
        addPlayPlate(tile);
        ++place;
    }
}

void MiniGameLS::MainThumbTouched(const Callback& openGame) {
    // The steps run in order, so the game opens `kTapSeconds` after the tap.
    mainLayer_->run(delay(kTapSeconds), openGame, delay(1.5f));
}

void MiniGameLS::onTouchesEnded(Vec2 /*point*/) {
    if (!isLocked() && isTouched(backButton_)) goBack();
}

void MiniGameLS::goBack() {
    answerTap(backButton_);
    // The lock of one second outlasts the 0.4 seconds before the change, so a second tap on the
    // button cannot start another.
    lockFor(1);
    DisableTouch();
    input().setEnabled(false);
    mainLayer_->after(0.4f, [this] { changeSceneWithLoading(this, LevelScreen::open); });
}

}  // namespace wembleton
