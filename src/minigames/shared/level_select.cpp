#include "minigames/shared/level_select.h"

#include <algorithm>
#include <cmath>

#include "minigames/picker/picker.h"

namespace wembleton {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kPitch{154, 152};
/// Of the first button, from the grid's top left corner.
constexpr Vec2 kFirstButton{83, 79};
/// Keeps other taps out until the level has opened.
constexpr float kChosenLock = 1.3f;

/// How far to scroll for a button that lies `depth` percent down the list. Near either end the list
/// goes further than that, so that the button's row is not cut by the edge.
float scrollPercentFor(float depth) {
    if (depth > 97) return 99.99f;
    if (depth < 5) {
        depth *= 0.75f;
    } else if (depth < 11) {
        depth *= 0.95f;
    }
    return depth < 1 ? 0.01f : depth;
}

}  // namespace

void LevelSelect::init() {
    MiniGameScreen::init();
    lockFor(kOpeningLock);
    createBackground(this, setup_.background);
    addGrid();
    addHeader();
}

void LevelSelect::addGrid() {
    const Size view{IPAD_WIDTH, IPAD_HEIGHT - 250 + 2 * HeightAdjust};
    const int rows = setup_.levelCount / kColumns;
    const Size content{IPAD_WIDTH, rows * kPitch.y};
    grid_ = add<ScrollView>(ScrollView::Axis::Vertical, view, content);
    grid_->setBounces(true);
    grid_->setAnchor({0.5f, 0.5f});
    grid_->setPosition(kCanvasCenter - Vec2{0, 51});

    const float top = std::trunc(grid_->content()->height() - kFirstButton.y);
    for (int level = 0; level < setup_.levelCount; ++level) {
        const int row = level / kColumns;
        const Vec2 place{kFirstButton.x + level % kColumns * kPitch.x, top - row * kPitch.y};
        Button* button =
            addButton(grid_->content(), setup_.lockedLevel, place, 0, [this, level] { choose(level); });
        button->setEnabled(false);
        buttons_.push_back(button);
    }
}

void LevelSelect::addHeader() {
    const Vec2 line{IPAD_WIDTH / 2, grid_->box().top() + setup_.lineLift};
    createSprite(this, setup_.headerLine, line);
    createLabelTTF(this, "LEVELS", 72, {333, 72}, line + Vec2{0, setup_.titleLift});

    const Vec2 corner{60 - WidthAdjust + NotchPixel, IPAD_HEIGHT - 80 + HeightAdjust};
    addButton(this, setup_.backButton, corner, 5, [this] { Home_Method(); });
}

void LevelSelect::unlockThrough(int level) {
    while (unlockedCount_ <= level && unlockedCount_ < setup_.levelCount) {
        Button* button = buttons_[unlockedCount_++];
        button->setEnabled(true);
        loadTextureButtonTP(button, setup_.openLevel);
        writeNumber(button, std::to_string(unlockedCount_));
    }
}

void LevelSelect::scrollTo(int level) {
    const Node* button = buttons_[std::clamp(level, 0, setup_.levelCount - 1)];
    grid_->scrollToPercent(scrollPercentFor(100 - button->y() * 100 / grid_->content()->height()), 0.1f);
}

void LevelSelect::choose(int level) {
    lockFor(kChosenLock);
    after(kTapSeconds, [this, level] { Go_Level(level); });
}

void LevelSelect::Home_Method() {
    leaveTo<MiniGameLS>(setup_.backPlacement, FullScreenAd::Skip);
}

}  // namespace wembleton
