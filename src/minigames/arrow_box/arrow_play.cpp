/*
 * Runs one level from the opening lock to the result panel. Touches go to the board, which calls
 * `celebrate` when it is solved; after a pause `Level_Complete` saves the progress and shows the
 * choices. `nextMove` feeds the idle hand with a hint worked out from the board's present puzzle.
 * Replaying and going on both load this screen afresh, with the level handed over in `CUR_LEVEL`.
 */
#include "minigames/arrow_box/arrow_play.h"

#include "host/demo_class.h"
#include "minigames/arrow_box/arrow_level_select.h"
#include "minigames/minigame_globals.h"
#include "screens/praise_popup.h"

namespace wembleton {
namespace {

constexpr int kCornerButtonZ = 9;
constexpr int kResultPanelZ = 10;
// Over the boxes and the corner buttons, under the result and the help.
constexpr int kHandZ = kResultPanelZ - 1;
constexpr int kTapsPerPraise = 4;

// Half a second longer than `kResultDelay`, so the panel comes up while the screen is still
// locked.
constexpr float kWinLock = 1.5f;
constexpr float kResultDelay = 1;
/// The result's frame lies this far below the middle, to leave room for the square banner.
constexpr Vec2 kBannerRoom{0, 190};

}  // namespace

void SwipeSquiral_Play::init() {
    MiniGameScreen::init();
    lockFor(kOpeningLock);
    // The screen keeps its own copy, because `Level_Complete` moves `CUR_LEVEL` on while `replay`
    // still needs the level just played.
    level_ = CUR_LEVEL;

    createBackground(this, "Swipe_BG.png");
    createBackground(this, "Swipe_PlaceSetting.png");
    addNamePanel();
    board_ = add<ArrowBoard>(arrow::levelAt(level_), [this] { celebrate(); });
    addCornerButtons();
    addHelp("Swipe_HintIMG.png", {272, 263});
    hand_ = add<IdleHand>([this] { return nextMove(); });
    hand_->setZ(kHandZ);
}

void SwipeSquiral_Play::addNamePanel() {
    auto* panel = add<SC9Sprite>("Swipe_NamePanel.png", Size{265, 61});
    panel->setPosition({IPAD_WIDTH / 2, 907 + HeightAdjust / 2});
    createVerbatimLabel(panel, format("%s %d", MultiLanguage("LEVEL").c_str(), level_ + 1), 40, {248, 60},
                        panel->size().center() + Vec2{0, 2});
}

void SwipeSquiral_Play::addCornerButtons() {
    const float left = 50 - WidthAdjust;
    const float right = IPAD_WIDTH - 50 + WidthAdjust;
    const float top = IPAD_HEIGHT - 80 + HeightAdjust;
    const auto addCorner = [this](const char* picture, Vec2 position, Callback clicked) {
        cornerButtons_.push_back(addButton(this, picture, position, kCornerButtonZ, std::move(clicked)));
    };
    addCorner("Swipe_HintIcon.png", {left + NotchPixel, top - 110}, [this] { openHelp(); });
    addCorner("Swipe_Back_BTN.png", {left, top},
              [this] { leaveTo<SwipeSquiral_LS>("SwipeSquiral_PlayBack"); });
    // Replay has to stay the last one added: `nextMove` finds it as `cornerButtons_.back()`.
    addCorner("Swipe_Replay_BTN2.png", {right, top}, [this] { replay(); });
}

void SwipeSquiral_Play::onTouchesBegan(Vec2 point) {
    // The solved test covers the time between the win and the panel, even if the lock were
    // shorter.
    if (isLocked() || isHelpOpen() || board_->isSolved()) return;
    // The hand is told of a touch that misses the boxes, too.
    hand_->touched();
    if (const std::optional<int> box = board_->boxAt(point)) tapBox(*box);
}

void SwipeSquiral_Play::onTouchesEnded(Vec2 /*point*/) {
    if (isHelpOpen() && !isLocked()) CloseHelpPopup();
}

std::optional<HandMove> SwipeSquiral_Play::nextMove() const {
    // The hand gets no move while a box is sliding, since the board is not resting then, nor once
    // the level is solved.
    if (isLocked() || isHelpOpen() || !board_->isResting()) return std::nullopt;
    // Boxes that can no longer reach their stars start again.
    const std::optional<int> box = arrow::firstTapToSolve(board_->puzzle());
    // No tap leads to a solution any more, so the hand points at the replay button.
    if (!box) return HandMove{cornerButtons_.back()->position()};
    // The box's centre is in the board's space and the hand lives in this screen's, so the point
    // goes by way of world space.
    return HandMove{toLocal(board_->toWorld(board_->boxCenter(*box)))};
}

void SwipeSquiral_Play::tapBox(int box) {
    playSound("Tap_7.mp3");
    board_->Box_Move(box);
    // Counts taps on boxes, including those the board ignores during a move. Praise comes at the
    // 4th, the 8th and so on.
    if (++tapCount_ % kTapsPerPraise == 0) CallGreatJobPopup(this, 0);
}

void SwipeSquiral_Play::celebrate() {
    lockFor(kWinLock);
    after(kResultDelay, [this] { Level_Complete(); });
}

void SwipeSquiral_Play::Level_Complete() {
    playSound("LEVEL COMPLETE SPARKLE_COMMON.mp3");
    CUR_LEVEL = level_ + 1;
    // Progress grows only when the furthest open level is won: with `LEVEL_STORE` at 5, winning 5
    // opens 6, while winning 3 again changes nothing. After the last level there is no next one to
    // open, so nothing is saved.
    if (level_ == LEVEL_STORE && CUR_LEVEL < arrow::TOTAL_LEVEL) {
        LEVEL_STORE = CUR_LEVEL;
        keys::Level_Store.set(LEVEL_STORE);
    }
    logDebug("Current Level are %d", CUR_LEVEL);

    for (Button* button : cornerButtons_) button->setEnabled(false);
    demoClass::showSQBannerAd(this);
    showResultPanel();
}

void SwipeSquiral_Play::showResultPanel() {
    Node* dimmer = addDimmer(this, kResultPanelZ);
    Sprite* frame = createSprite(dimmer, "Swipe_LC_Frame.png", dimmer->size().center() - kBannerRoom);
    // The stretch applies to the frame's children as well, so the buttons' offset of 150 from the
    // middle comes to 195 on the screen.
    frame->setScale(1.3f, 1.5f);
    const float middle = frame->width() / 2;

    Label* title = createLabelTTF(frame, "Level Completed", 65, {445, 125}, {middle, 216}, kWhite, -7);
    title->setOutline({19, 74, 145}, 2);
    StringConvertToUpperCase(title);

    const auto addChoice = [this, frame](const char* picture, float x, Callback chosen,
                                         TapMotion motion = TapEffect2) {
        const auto clicked = [chosen = std::move(chosen)] {
            // All three choices leave this screen, so the banner shown in `Level_Complete` is
            // taken down first.
            demoClass::hideSQBannerAd();
            chosen();
        };
        addButton(frame, picture, {x, 80}, 0, clicked, motion);
    };
    addChoice("Swipe_Home_BTN.png", middle - 150, [this] { leaveTo<SwipeSquiral_LS>("SwipeSquiral_Home"); });
    addChoice("Swipe_Replay_BTN.png", middle, [this] { replay(); });
    addChoice(
        "Swipe_Next_BTN.png", middle + 150, [this] { playNext(); }, TapEffect);
}

void SwipeSquiral_Play::leaveToLevel(int level, std::string placement) {
    // After the last level, `playNext` asks for `TOTAL_LEVEL`, which has no layout, and lands in
    // the level select instead.
    if (level == arrow::TOTAL_LEVEL) return leaveTo<SwipeSquiral_LS>(placement);
    leave(std::move(placement), [level] {
        // Needed for a replay after a win as well, when `CUR_LEVEL` already holds the following
        // level.
        CUR_LEVEL = level;
        replaceScene<SwipeSquiral_Play>();
    });
}

void SwipeSquiral_Play::replay() {
    leaveToLevel(level_, "SwipeSquiral_Replay");
}

void SwipeSquiral_Play::playNext() {
    leaveToLevel(level_ + 1, "SwipeSquiral_Next");
}

}  // namespace wembleton
