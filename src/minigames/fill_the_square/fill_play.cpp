/*
 * Runs one level, from loading its board to the switch to the result screen. Touches are turned
 * into cells and handed to path_, which decides what is allowed. The sprites in strokes_ then
 * follow, one entry for each cell of the path, and the two must match again after every change.
 * The idle hand asks nextMove() for a hint, which searches a copy of the path.
 */
#include "minigames/fill_the_square/fill_play.h"

#include <algorithm>
#include <set>

#include "minigames/fill_the_square/fill_levels.h"
#include "minigames/fill_the_square/fill_result.h"
#include "minigames/minigame_globals.h"

namespace wembleton {
namespace {

constexpr const char* kCellPicture = "FTS_gameplay_area.png";
constexpr const char* kPathPicture = "FTS_colored_box.png";
constexpr float kPitch = 110;
constexpr float kFirstRowY = 764;
constexpr float kVictorySeconds = 1;

constexpr int kCellZ = 3;
constexpr int kLinkZ = 4;
constexpr int kPathZ = 5;
// Over the path and the buttons, under the help.
constexpr int kHandZ = 7;

/// Shifts a board with an odd number of columns towards the middle.
float firstColumnXFor(const fill::Board& board) {
    // The set counts each column with an open cell once: seven such columns give 24, eight give
    // -1.
    std::set<int> columns;
    for (const fill::Cell cell : board.openCells()) columns.insert(cell.column);
    return columns.size() % 2 == 1 ? 24 : -1;
}

// The cells must be neighbours. Rows are numbered downwards, so a step down gives 90.
float angleOfStep(fill::Cell from, fill::Cell to) {
    if (from.row == to.row) return to.column > from.column ? 0 : 180;
    return to.row > from.row ? 90 : 270;
}

}  // namespace

void FTSPlayarea::init() {
    MiniGameScreen::init();
    input().setEnabled(true);
    lockFor(kOpeningLock);
    createBackground(this, "FTS_bg.png");
    createBackground(this, "FTS_PlaceSetting.png");

    const std::optional<fill::Board> board = fill::loadBoard();
    // The scene is still being built, so leaving is handed to after(). path_ and hand_ stay empty
    // here, and the opening lock makes onTouchesBegan return before it reaches them.
    if (!board) return after(0, popScene);
    path_.emplace(*board);

    addHeader();
    addBoard();
    addHelp("FTS_HintIMG.png", {202, 206});
    hand_ = add<IdleHand>([this] { return nextMove(); });
    hand_->setZ(kHandZ);
}

void FTSPlayarea::addHeader() {
    const float y = IPAD_HEIGHT - 80 + HeightAdjust;
    Sprite* plate = createSprite(this, "FTS_NameIMG.png", {IPAD_WIDTH / 2, y});
    plate->setScale(1.2f);
    createVerbatimLabel(plate, fill::levelCaption(FTSWhichLevelSeq), 40, {144, 40},
                        plate->size().center() + Vec2{0, 2});

    backButton_ = createSprite(this, "FTS_btn_back.png", {60 - WidthAdjust, y});
    helpButton_ = createSprite(this, "FTS_HintBTN.png", {IPAD_WIDTH - 60 - WidthAdjust, y});
}

void FTSPlayarea::addBoard() {
    const fill::Board& board = path_->board();
    // Has to be set before the first call of centerOf(), which reads it.
    firstColumnX_ = firstColumnXFor(board);
    for (const fill::Cell cell : board.openCells()) {
        cellSize_ = createSprite(this, kCellPicture, centerOf(cell), kCellZ)->size();
    }
    // The start is drawn apart from the loop, as it need not be an open cell.
    strokes_.push_back({createSprite(this, kPathPicture, centerOf(board.start), kPathZ), nullptr});
}

Vec2 FTSPlayarea::centerOf(fill::Cell cell) const {
    // With a first column at 24, row 2 and column 3 give x = 24 + 330 = 354 and y = 764 - 220 =
    // 544.
    return {firstColumnX_ + kPitch * cell.column, kFirstRowY - kPitch * cell.row};
}

std::optional<fill::Cell> FTSPlayarea::cellAt(Vec2 point) const {
    for (int row = 0; row < fill::kRows; ++row) {
        for (int column = 0; column < fill::kColumns; ++column) {
            const fill::Cell cell{row, column};
            // Blocked cells are answered too. The path turns them away itself.
            if (Rect::around(centerOf(cell), cellSize_).contains(point)) return cell;
        }
    }
    return {};
}

void FTSPlayarea::onTouchesBegan(Vec2 point) {
    if (isLocked()) return;
    hand_->touched();

    if (isHelpOpen()) {
        CloseHelpPopup();
    } else if (isTouched(helpButton_)) {
        answerTap(helpButton_);
        openHelp();
    } else if (isTouched(backButton_)) {
        answerTap(backButton_);
        leave("FTSPlayarea", popScene);
    } else {
        grabPath(point);
    }
}

void FTSPlayarea::grabPath(Vec2 point) {
    const std::optional<fill::Cell> cell = cellAt(point);
    // A touch on the path cuts it back to that cell and starts a drag. A touch elsewhere leaves
    // the path as it is.
    isDrawing_ = cell && path_->cutBackTo(*cell);
    eraseLostSteps();
}

void FTSPlayarea::onTouchesMoved(Vec2 point) {
    if (!isDrawing_ || isLocked() || isHelpOpen()) return;
    const std::optional<fill::Cell> cell = cellAt(point);
    if (!cell) return;

    // After a refused step the counts still match and nothing is erased. After a step back, one
    // stroke goes.
    if (path_->dragOnto(*cell) != fill::Path::Step::Extended) return eraseLostSteps();
    drawLastStep();
    audio().stopAllEffects();
    playSound("FTS_fill.mp3");
    if (path_->isComplete()) openVictoryScreen();
}

void FTSPlayarea::onTouchesEnded(Vec2 /*point*/) {
    isDrawing_ = false;
}

std::optional<HandMove> FTSPlayarea::nextMove() {
    if (isDrawing_ || isLocked() || isHelpOpen() || path_->isComplete()) return std::nullopt;
    // An empty result is remembered as well, so a hopeless path is not searched again.
    if (path_->cells() == searchedPath_) return foundMove_;
    searchedPath_ = path_->cells();
    foundMove_.reset();
    // A path that cannot be finished is taken back to the last cell from which one can.
    fill::Path tried = *path_;
    // Going from the end to the start, each cell is still on the shrinking copy when it is cut
    // back to. If the path is A, B, C and a cover is found only from B, the hand drags from B,
    // where a real touch would cut the path back too.
    for (auto cell = searchedPath_.rbegin(); cell != searchedPath_.rend(); ++cell) {
        tried.cutBackTo(*cell);
        if (const std::optional<fill::Cell> step = fill::nextStepToCover(tried)) {
            foundMove_ = HandMove{centerOf(*cell), centerOf(*step)};
            break;
        }
    }
    return foundMove_;
}

void FTSPlayarea::drawLastStep() {
    const std::vector<fill::Cell>& cells = path_->cells();
    // There are at least two cells, because this runs only after the path was extended.
    const fill::Cell from = cells[cells.size() - 2];
    const fill::Cell to = cells.back();

    // A link lies on the right or lower edge of the first of its two cells.
    const Vec2 first = centerOf({std::min(from.row, to.row), std::min(from.column, to.column)});
    const Vec2 toEdge = from.row == to.row ? Vec2{cellSize_.width / 2, 0} : Vec2{0, -cellSize_.height / 2};
    const Stroke stroke{createSprite(this, kPathPicture, centerOf(to), kPathZ),
                        createSprite(this, kPathPicture, first + toEdge, kLinkZ)};
    // The previous cell is turned as well, so that it faces the way the path leaves it.
    for (Sprite* sprite : {strokes_.back().cell, stroke.link, stroke.cell}) {
        sprite->setRotation(angleOfStep(from, to));
    }
    strokes_.push_back(stroke);
}

void FTSPlayarea::eraseLostSteps() {
    // The path keeps at least its start cell, so the first stroke, whose link is null, is never
    // erased.
    while (strokes_.size() > path_->cells().size()) {
        strokes_.back().cell->removeFromParent();
        strokes_.back().link->removeFromParent();
        strokes_.pop_back();
    }
}

void FTSPlayarea::openVictoryScreen() {
    // The lock lasts 2 seconds and the wait 1, so no touch can change the finished path before the
    // switch.
    lockFor(2 * kVictorySeconds);
    after(kVictorySeconds, Redirect);
}

void FTSPlayarea::Redirect() {
    replaceScene<FTSGameOverScreen>();
}

}  // namespace wembleton
