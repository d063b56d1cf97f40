/*
 * Runs a game of sudoku from the first touch to the result card. A touch goes through
 * onTouchesBegan() to touchPuzzle(), and an entry is written to the rules, then saved, then drawn,
 * so the rules hold the truth and the grid only shows it. Hints and checks take a detour: a tap
 * asks for a video, and update() acts once the reward's key is set. state_ goes from Playing to
 * Solved to ShowingResult, or straight to the last when time runs out, and that decides which late
 * events still count.
 */
#include "minigames/sudoku/sudoku_screen.h"

#include <algorithm>
#include <cmath>

#include "host/demo_class.h"
#include "screens/confirm_alert.h"
#include "screens/praise_popup.h"

namespace wembleton {

using namespace sudoku;

namespace {

constexpr int kAlertZ = 100;
// Over the board and its buttons, under the alerts.
constexpr int kHandZ = kAlertZ - 1;
constexpr int kResultZ = 5000;
/// The result's card would hide it.
constexpr int kConfettiZ = kResultZ + 1;
constexpr int kDimmed = 150;
constexpr int kOpaque = 255;
constexpr int kEntriesBetweenPraise = 2;
constexpr const char* kCountdown = "Timer_Update";

/// Whether the host has granted that reward since the last call.
bool takeReward(const Key<bool>& reward) {
    if (!reward.get()) return false;
    // Cleared as it is read, so one grant gives one hint or one check.
    reward.set(false);
    return true;
}

const char* verdictOfCheck(int emptyCount, int wrongCount) {
    // All 40 removed cells being empty means nothing is filled in. With 38 empty and two right
    // entries the wrong count is 0, so the verdict is that all are correct: empty cells are not
    // held against the player.
    if (emptyCount == removeCount) return "You haven't fill any letter yet!";
    return wrongCount == 0 ? "All letters in sudoku are correct!" : "Red letters in sudoku are incorrect!";
}

}  // namespace

void Sudoku::init() {
    MiniGameScreen::init();
    setSwallowsTouches(true);
    setUpdating(true);

    // Only a taller screen moves things: a HeightAdjust of 40.6 gives 40, which lowers the pad
    // from 50 to 10 and raises the top row by 40, while -12 gives 0.
    const float topOffset = std::trunc(std::max(HeightAdjust, 0.0f));
    createBackground(this, "sudoku_BG_S1.png");
    grid_ = add<GridView>(rules_);
    grid_->setPosition({IPAD_WIDTH / 2, 430});
    pad_ = add<NumberPad>(50 - topOffset);
    addButtons(IPAD_HEIGHT + topOffset);
    addCountdown(IPAD_HEIGHT + topOffset);
    addHelp("sudoku_Hint.png", {287, 263})->growOpen(1, 0.5f);
    hand_ = add<IdleHand>([this] { return nextMove(); });
    hand_->setZ(kHandZ);
    printSudoku();
}

// The hint, the check and the eraser wait for the first entry.
void Sudoku::addButtons(float top) {
    backButton_ = createSprite(this, "sudoku_btn_back.png", {68 - WidthAdjust, top - 80});
    helpButton_ = createSprite(this, "sudoku_btn_hint2.png", {IPAD_WIDTH - 60 + WidthAdjust, top - 80});
    hintButton_ = addVideoButton("sudoku_BTN_Hint.png", {75 - WidthAdjust, top - 220});
    checkButton_ = addVideoButton("sudoku_BTN_Check.png", {205 - WidthAdjust, top - 220});

    eraseButton_ = createSprite(this, "sudoku_BTN_Erase1.png", {IPAD_WIDTH - 120, top - 220});
    eraseButton_->setOpacity(kDimmed);
    StringConvertToUpperCase(
        createLabelTTF(eraseButton_, "erase", 50, {148, 50}, eraseButton_->size().center() + Vec2{0, 2}));
}

Sprite* Sudoku::addVideoButton(const char* picture, Vec2 position) {
    Sprite* button = createSprite(this, picture, position);
    button->hide();
    addVideoButtonEffect(createSprite(button, "CMN_WatchAdBtnIcon.png", {83, 30}));
    return button;
}

void Sudoku::addCountdown(float top) {
    Sprite* panel = createSprite(this, "sudoku_Time_Pnl.png", {IPAD_WIDTH / 2, top - 70});
    createSprite(panel, "sudoku_Time_Icon.png", {10, panel->height() / 2});
    timeLabel_ = createVerbatimLabel(panel, clockText(Sudoku_TimeCount), 42, {150, 42},
                                     panel->size().center() + Vec2{18, 2});
    scheduleEvery(kCountdown, 1, [this] { Timer_Update(); });
}

// The answer, for whoever tests the game.
void Sudoku::printSudoku() const {
    for (int row = 0; row < gridSize; ++row) {
        std::string digits;
        for (int column = 0; column < gridSize; ++column) {
            digits += std::to_string(rules_.answer(row * gridSize + column));
        }
        logDebug("%s", digits.c_str());
    }
}

bool Sudoku::isPressed(const Node* button) const {
    // Visibility and full opacity are what keep the hint, the check and the dimmed eraser dead
    // until enterDigit() brings them out. A button still playing its tap motion is refused as
    // well.
    return isTouched(button) && button->isVisible() && button->opacity() == kOpaque && !button->isBusy();
}

void Sudoku::onTouchesBegan(Vec2 point) {
    if (isLocked() || state_ == State::ShowingResult) return;
    hand_->touched();
    // An open help takes every touch, so nothing beneath it reacts. The help and back buttons
    // still work in the Solved state, but the puzzle does not.
    if (isHelpOpen()) {
        CloseHelpPopup();
    } else if (isPressed(helpButton_)) {
        answerTap(helpButton_);
        openHelp();
    } else if (isPressed(backButton_)) {
        askToLeave();
    } else if (state_ == State::Playing) {
        touchPuzzle(point);
    }
}

// Points at a wrong cell while erasing, else at a cell where the chosen digit belongs, else at a
// key. If 4 is chosen but every 4 is in place, and the first unsolved cell needs a 7, the hand
// goes to key 7. With no digit chosen, kEmpty matches no answer, so it also ends at a key.
std::optional<HandMove> Sudoku::nextMove() const {
    if (isLocked() || isHelpOpen() || state_ != State::Playing) return std::nullopt;
    const std::vector<int> unsolved = rules_.unsolvedCells();
    if (unsolved.empty()) return std::nullopt;
    const auto tapCell = [this](int cell) {
        return HandMove{toLocal(grid_->toWorld(GridView::centerOf(cell)))};
    };
    const std::vector<int> wrong = rules_.wrongCells();
    if (isErasing_ && !wrong.empty()) return tapCell(wrong.front());

    const int digit = pad_->chosenDigit();
    const auto belongs =
        std::ranges::find_if(unsolved, [&](int cell) { return rules_.answer(cell) == digit; });
    if (!isErasing_ && belongs != unsolved.end()) return tapCell(*belongs);
    return HandMove{toLocal(pad_->toWorld(pad_->keyCenter(rules_.answer(unsolved.front()))))};
}

void Sudoku::touchPuzzle(Vec2 point) {
    if (isPressed(checkButton_)) {
        requestVideo(checkButton_, keys::SudokuCheckBtn.name());
    } else if (isPressed(eraseButton_)) {
        toggleEraser();
    } else if (isPressed(hintButton_)) {
        requestVideo(hintButton_, keys::SudokuHint.name());
    } else if (pad_->press(point)) {
        // Picking a digit ends erasing, so the eraser is never on while a digit is chosen.
        setErasing(false);
    } else if (const std::optional<int> cell = grid_->openCellAt(point)) {
        // A cell filled by a hint still has its well and is found by openCellAt(), so the lock has
        // to be asked here.
        if (!rules_.isLocked(*cell) && !grid_->isPulsing(*cell)) enterDigit(*cell);
    }
}

void Sudoku::onTouchesEnded(Vec2 /*point*/) {
    // The board is judged when the finger lifts, not in enterDigit(), so a full and correct board
    // can exist for a moment while the state is still Playing.
    if (!isLocked() && !isHelpOpen()) finishIfSolved();
}

void Sudoku::askToLeave() {
    answerTap(backButton_);
    const auto ask = [this] {
        // The countdown goes on during the 0.2 seconds, so the result may have come up since the
        // tap.
        if (state_ == State::ShowingResult) return;
        addChild(make<AlertMsgCommon>(), kAlertZ)->SetConfirmationText("Are You Sure You Want To Exit?");
    };
    mainLayer_->run(delay(0.2f), ask, delay(1));
}

void Sudoku::requestVideo(Node* button, const std::string& reward) {
    answerTap(button);
    // The name of the key doubles as the name of the reward, and update() watches that same key.
    const auto request = [reward] { demoClass::showVideoAd(reward); };
    mainLayer_->run(delay(kTapSeconds), request, delay(0.5f));
}

void Sudoku::toggleEraser() {
    playSound("hint_jiggle.mp3");
    answerTap(eraseButton_);
    setErasing(!isErasing_);
    // Erasing has no code path of its own: with no digit chosen, enterDigit() writes kEmpty into
    // the cell.
    pad_->chooseNone();
}

void Sudoku::setErasing(bool erasing) {
    isErasing_ = erasing;
    eraseButton_->setPicture(erasing ? "sudoku_BTN_Erase2.png" : "sudoku_BTN_Erase1.png");
}

void Sudoku::enterDigit(int cell) {
    // The sound depends on the old digit, so it is picked before the write. Erasing a cell that is
    // already empty makes none.
    if (!isErasing_) {
        playSound("word_found.mp3");
    } else if (rules_.digit(cell) != kEmpty) {
        playSound("word_invalid.mp3");
    }
    rules_.write(cell, pad_->chosenDigit());
    // Reads the digit back from the rules, so it has to follow the write.
    MaintainSudoku(cell);
    grid_->showEntry(cell, rules_.digit(cell));

    hintButton_->show();
    checkButton_->show();
    eraseButton_->setOpacity(kOpaque);
    // Counts erasures too: the second, fourth and sixth change bring praise, whether right or
    // wrong.
    if (++entryCount_ % kEntriesBetweenPraise == 0) CallGreatJobPopup(this, 0.1f);
}

void Sudoku::MaintainSudoku(int cell) const {
    // Each cell has its own key by row and column: cell 13 is saved under row 1, column 4.
    keys::SetSudoku(rowOf(cell), columnOf(cell)).set(rules_.digit(cell));
}

// A reward that comes after the end is used up to no effect, so that it cannot win a lost game.
void Sudoku::update(float /*seconds*/) {
    // takeReward() has to stand left of the &&. On the right it would be skipped outside Playing,
    // and the grant would stay set.
    if (takeReward(keys::SudokuHint) && state_ == State::Playing) showHint();
    if (takeReward(keys::SudokuCheckBtn) && state_ == State::Playing) checkEntries();
}

void Sudoku::showHint() {
    playSound("hint_jiggle.mp3");
    const std::vector<int> unsolved = rules_.unsolvedCells();
    // Happens when the last right digit is in but the finger has not lifted yet.
    if (unsolved.empty()) return;

    // Wrong cells are drawn as well as empty ones, so a hint may replace a digit the player
    // entered.
    const int cell = unsolved[randomBelow(static_cast<int>(unsolved.size()))];
    rules_.reveal(cell);
    MaintainSudoku(cell);
    grid_->showHint(cell, rules_.digit(cell));
    playSound("hint_thunder.mp3");
    // A hint comes with no touch that ends, so it has to look for the win itself.
    finishIfSolved();
}

void Sudoku::checkEntries() {
    const std::vector<int> wrong = rules_.wrongCells();
    // The red stays until the cell gets a new digit.
    for (const int cell : wrong) grid_->markWrong(cell);

    const int wrongCount = static_cast<int>(wrong.size());
    logDebug("count===%d", wrongCount);
    logDebug("count1===%d", rules_.emptyCount());
    addChild(make<AlertMsgCommon>(), kAlertZ)->SetTextName(verdictOfCheck(rules_.emptyCount(), wrongCount));
}

void Sudoku::finishIfSolved() {
    if (state_ != State::Playing || !rules_.isValid()) return;
    // Set at once, so later calls from a touch, a hint or the clock do nothing and gameDone() is
    // scheduled a single time. The second's wait lets the last digit be seen.
    state_ = State::Solved;
    pad_->chooseNone();
    scheduleOnce("gameDone", 1, [this] { gameDone(); });
}

void Sudoku::Timer_Update() {
    timeLabel_->setText(clockText(--Sudoku_TimeCount));
    if (Sudoku_TimeCount > 0) return;
    cancelTimer(kCountdown);
    // The finger that wrote the last digit may still be down.
    finishIfSolved();
    // If the call above found a win, or one was already waiting for gameDone(), the state is
    // Solved and the time-out is dropped.
    if (state_ == State::Playing) GameOver();
}

void Sudoku::gameDone() {
    playSound("leveldone.mp3");
    AddParticle(this, "bling-hd.plist", kCanvasCenter, {.z = kConfettiZ, .removesItself = true});
    showResult(Sudoku_LevelComplete::Outcome::Won);
}

void Sudoku::GameOver() {
    playSound("game_win.mp3");
    showResult(Sudoku_LevelComplete::Outcome::TimeOver);
}

void Sudoku::showResult(Sudoku_LevelComplete::Outcome outcome) {
    // Set before anything else here, so touches, rewards and a pending question about leaving are
    // turned away while the card slides in.
    state_ = State::ShowingResult;
    help_->close();
    // After a win the clock is still ticking. Left alone, it would go on lowering the time behind
    // the card.
    cancelTimer(kCountdown);

    auto* result = addChild(make<Sudoku_LevelComplete>(outcome, Sudoku_TimeCount), kResultZ);
    // The card starts one canvas height up and drops into place in half a second.
    result->setY(IPAD_HEIGHT);
    result->run(sineOut(moveTo(0.5f, {0, 0})));
}

}  // namespace wembleton
