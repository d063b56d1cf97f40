/*
 * Runs a game of dots and boxes from the first tap to the result screen. A touch draws an edge
 * when it begins; when it ends, the computer takes the boxes it can and sets a timer for one
 * random edge more. Each move is made in the rules first and then shown on the board and the
 * scoreboard. Timers outlive the moment that set them, so their callbacks check the state again
 * before they act.
 */
#include "minigames/dots_and_boxes/dots_screen.h"

#include <algorithm>

#include "engine/core/class_name.h"
#include "minigames/dots_and_boxes/dots_result.h"
#include "minigames/dots_and_boxes/mode_chooser.h"
#include "screens/praise_popup.h"

namespace wembleton {

using dots::Edge;
using dots::Mode;
using dots::Move;

namespace {

constexpr int kButtonZ = 15;
// Over the board and the buttons, under the help.
constexpr int kHandZ = 16;
// Counts edges drawn by touch, so in a game for two both players add to it, and the computer's
// edges do not.
constexpr int kEdgesBetweenPraise = 8;
constexpr float kComputerThinks = 1;
constexpr float kResultDelay = 2;

const char* verdictOf(Mode mode, std::optional<dots::Side> winner) {
    return winner ? textsOf(mode, *winner).wins : "Game Tie";
}

}  // namespace

void DotsScreen::start(Mode mode) {
    if (mode == Mode::AgainstComputer) {
        replaceScene<CTD_One_Player>();
    } else {
        replaceScene<CTD_Two_Player>();
    }
}

// The box values are settled here, before `init`, because the board view prints them as it is
// built.
DotsScreen::DotsScreen(Mode mode) : mode_(mode), rules_(randomBelow) {}

void DotsScreen::init() {
    MiniGameScreen::init();
    lockFor(kOpeningLock);
    createBackground(this, dots::kBackground);

    const float inset = 60 - WidthAdjust + NotchPixel;
    const float buttonY = IPAD_HEIGHT - (isAgainstComputer() ? 70 : 60) + HeightAdjust;
    backButton_ = createSprite(this, "CTD_BACKBtn.png", {inset, buttonY}, kButtonZ);
    helpButton_ = createSprite(this, "CTD_Help_Btn.png", {IPAD_WIDTH - inset, buttonY}, kButtonZ);

    board_ = add<dots::BoardView>(rules_);
    scoreboard_ = add<dots::Scoreboard>(mode_);
    scoreboard_->Player_Change(rules_);
    addHelp("CTD_Help_ipad.png", {272, 263});
    hand_ = add<IdleHand>([this] { return nextMove(); });
    hand_->setZ(kHandZ);
}

bool DotsScreen::isComputersTurn() const {
    // The side that closes the last box keeps the turn, so without the check for the end the
    // computer would seem to be on move with a full board.
    return isAgainstComputer() && rules_.sideToMove() == dots::Side::Second && !rules_.isOver();
}

void DotsScreen::onTouchesBegan(Vec2 point) {
    if (isLocked()) return;
    hand_->touched();
    // An open help takes the tap wherever it lands, so it cannot reach a button or an edge as
    // well.
    if (isHelpOpen()) {
        CloseHelpPopup([this] { setButtonsVisible(true); });
    } else if (isTouched(backButton_)) {
        goBack();
    } else if (isTouched(helpButton_)) {
        showHelp();
    } else if (!isComputersTurn()) {
        drawTappedEdge(point);
    }
}

void DotsScreen::onTouchesEnded(Vec2 /*point*/) {
    if (isLocked()) return;
    if (isComputersTurn()) {
        // `captureBoxes` makes all its moves before the first is shown, so `rules_` may already be
        // over while earlier stitches are still being put on the board.
        for (const Move& move : captureBoxes(rules_)) showMove(move);
        scheduleComputer();
    } else if (rules_.isOver()) {
        endGame();
    }
}

void DotsScreen::showHelp() {
    answerTap(helpButton_);
    lockFor(1);
    help_->growOpen(0.2f, 0.2f, [this] { setButtonsVisible(false); });
}

void DotsScreen::setButtonsVisible(bool visible) {
    backButton_->setVisible(visible);
    helpButton_->setVisible(visible);
}

void DotsScreen::goBack() {
    answerTap(backButton_);
    // Also stops the hand's hints, as `nextMove` answers none from here on.
    isLeaving_ = true;
    leaveTo<CTD_ChoosePlayerType>(className(typeid(*this)));
}

std::optional<HandMove> DotsScreen::nextMove() const {
    if (isLocked() || isHelpOpen() || isLeaving_ || isComputersTurn()) return std::nullopt;
    const std::optional<Edge> edge = dots::goodEdge(rules_);
    if (!edge) return std::nullopt;
    // The edge's centre is in the board's coordinates, so it goes through world space into this
    // screen's own.
    return HandMove{toLocal(board_->toWorld(dots::BoardView::centerOf(*edge)))};
}

void DotsScreen::drawTappedEdge(Vec2 point) {
    const std::optional<Edge> edge = board_->undrawnEdgeAt(point);
    // A touch beside every undrawn edge ends here and does not count towards the praise.
    if (!edge) return;
    if (++edgesTapped_ % kEdgesBetweenPraise == 0) CallGreatJobPopup(this, 0);
    ButtonSound();
    showMove(rules_.draw(*edge));
}

void DotsScreen::showMove(const Move& move) {
    board_->showMove(move);
    // After a sweep that fills the board, the first move shown ends the game. The rest still get
    // their stitches but must not announce the result again.
    if (hasEnded_) return;
    scoreboard_->Player_Change(rules_);
    // A game for two ends when the finger lifts, and keeps the last turn on the sign.
    if (isAgainstComputer() && rules_.isOver()) {
        scoreboard_->announce(verdictOf(mode_, rules_.leader()));
        endGame();
    }
}

void DotsScreen::scheduleComputer() {
    scheduleOnce("Computer_Player", kComputerThinks, [this] { Computer_Player(); });
}

void DotsScreen::Computer_Player() {
    // The captures that came just before the timer was set may have filled the board, and
    // `randomEdge` needs at least one undrawn edge.
    if (!isComputersTurn()) return;
    ButtonSound();
    const Edge edge = randomEdge(rules_, randomBelow);
    logDebug("%s_Edge : %d", edge.isVertical() ? "V" : "H", edge.index);
    showMove(rules_.draw(edge));
    // A random edge may happen to win a box, which keeps the turn. The next edge then comes after
    // another pause, and is again random, with no sweep for captures on this path.
    if (isComputersTurn()) scheduleComputer();
}

void DotsScreen::endGame() {
    // Each lifted finger after the last box calls this again, so only the first call may set the
    // timer for the result screen.
    if (std::exchange(hasEnded_, true)) return;
    logDebug("Game Over");
    if (!isAgainstComputer()) logDebug("%s", verdictOf(mode_, rules_.leader()));
    scheduleOnce("NavigationCompleteScreen", kResultDelay, [this] { NavigationCompleteScreen(); });
}

void DotsScreen::NavigationCompleteScreen() {
    // The game can end behind the loading cover, which must still lead where the child asked to go.
    if (!isLeaving_) director().replace(createScene<CTD_LevelComplete>(mode_, rules_.leader()));
}

}  // namespace wembleton
