/*
 * Draws the board from the rules as they stand at construction and afterwards changes only when
 * told to. Given cells become fixed tiles, while the others get a well, which is what a touch is
 * tested against, and a label for the digit.
 */
#include "minigames/sudoku/grid_view.h"

namespace wembleton::sudoku {
namespace {

constexpr Vec2 kTopLeftCell{39.59f, 645 - 41.28f};
constexpr Vec2 kPitch{69, 67};
constexpr Vec2 kGapBetweenBoxes{18, 17};

constexpr int kDigitZ = 1;
constexpr int kSparkZ = 2;
/// Lighter than pure red, which is hard to read on the dark cells.
constexpr Color kWrongColor{255, 80, 80};

}  // namespace

GridView::GridView(const Rules& rules) : Sprite("sudoku_bg.png") {
    setOpacity(0);
    for (int cell = 0; cell < kCellCount; ++cell) {
        // A cell that a hint locks later keeps its label, since this choice is made once.
        if (rules.isLocked(cell)) {
            createSprite(this, numbered("sudoku_%d.png", rules.digit(cell)), centerOf(cell), kDigitZ);
        } else {
            wells_[cell] = createSprite(this, "sudoku_box.png", centerOf(cell));
            labels_[cell] = createLabel(this, "", kGameFont, centerOf(cell), 50);
            labels_[cell]->setAnchor({0.5f, 0.45f});
        }
    }
}

Vec2 GridView::centerOf(int cell) {
    const auto offset = [](int place, float pitch, float gap) {
        const int boxesBefore = place / boxSize;
        return pitch * place + gap * boxesBefore;
    };
    return kTopLeftCell + Vec2{offset(columnOf(cell), kPitch.x, kGapBetweenBoxes.x),
                               -offset(rowOf(cell), kPitch.y, kGapBetweenBoxes.y)};
}

std::optional<int> GridView::openCellAt(Vec2 point) const {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (isTapped(parent(), wells_[cell], point)) return cell;
    }
    return std::nullopt;
}

void GridView::showEntry(int cell, int digit) {
    setDigit(cell, digit);
    labels_[cell]->run(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1));
}

void GridView::showHint(int cell, int digit) {
    setDigit(cell, digit);
    AddParticle(this, "box.plist", centerOf(cell), {.z = kSparkZ, .removesItself = true});
}

void GridView::markWrong(int cell) {
    labels_[cell]->setTint(kWrongColor);
}

void GridView::setDigit(int cell, int digit) {
    labels_[cell]->setText(digit == kEmpty ? "" : std::to_string(digit));
    // Takes away the red of markWrong(), so a replaced digit is not shown as wrong before the next
    // check.
    labels_[cell]->setTint(kWhite);
}

}  // namespace wembleton::sudoku
