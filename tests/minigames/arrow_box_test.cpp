/*
 * Checks the rules of the arrow puzzle directly and then plays it on the screen. A breadth-first
 * search in solve() gives the fewest taps for a level; it measures the game's own
 * firstTapToSolve() and also supplies the taps that win every level on the screen. Box numbers
 * count from 0 in the rules and from 1 in picture names, and the stored record likewise lies one
 * below the level's number.
 */
#include <algorithm>
#include <deque>
#include <set>

#include "minigames/arrow_box/arrow_play.h"
#include "support/game/game_fixture.h"

namespace wembleton::arrow {
namespace {

/// One whole move. Answers false if a box goes from portal to portal without end.
bool move(Puzzle& puzzle, int box) {
    puzzle.tap(box);
    for (int round = 0; round < 10; ++round) {
        // Signs come before the portal, and both are tried again after each passage, since a box
        // may come out onto another sign or portal. Ten rounds without rest count as endless.
        for (int each = 0; each < std::ssize(puzzle.boxes()); ++each) puzzle.turnOnSign(each);
        if (!puzzle.carryThroughPortal()) return true;
    }
    return false;
}

/// The fewest taps that solve the level. On the way it checks every state that a child can reach.
std::vector<int> solve(const Level& level) {
    std::vector<int> solution;
    // The starting position is marked as seen, so no path that returns to it is followed again.
    std::set<std::vector<Arrow>> seen{level.boxes};
    std::deque<std::pair<Puzzle, std::vector<int>>> queue{{Puzzle(level), {}}};
    for (; !queue.empty(); queue.pop_front()) {
        for (int box = 0; box < std::ssize(level.boxes); ++box) {
            // Both are copies, so each box is tapped from the same unchanged position. The front
            // entry is removed only after all its boxes have been tried.
            auto [puzzle, taps] = queue.front();
            taps.push_back(box);
            EXPECT_TRUE(move(puzzle, box));
            const std::vector<Arrow>& boxes = puzzle.boxes();
            EXPECT_TRUE(boxes.size() == 1 || boxes[0].cell != boxes[1].cell);

            // Positions are met in order of taps, so the first solved one is the shortest. The
            // search runs on after it to check the remaining positions, but goes no further from a
            // solved one.
            if (!puzzle.isSolved()) {
                if (seen.insert(boxes).second) queue.emplace_back(puzzle, taps);
            } else if (solution.empty()) {
                solution = taps;
            }
        }
    }
    return solution;
}

TEST(ArrowRules, BoxesPushTurnAndPassThroughPortals) {
    using enum Direction;
    struct Case {
        const char* name;
        std::vector<Arrow> before;
        std::vector<Arrow> after;
    };
    // Rows are five cells long, so Up takes off 5. From 23 a box reaches 18, comes out at 11 and
    // goes one cell on to 6. A pushed box moves the way it is pushed and keeps its own arrow: from
    // 16 it enters at 11, comes out at 18 and stops at 13, still facing left.
    const Case cases[] = {
        {"the edge stops it", {{9, Right}}, {{9, Right}}},
        {"the edge stops a push", {{8, Right}, {9, Up}}, {{8, Right}, {9, Up}}},
        {"pushed onto a sign", {{0, Right}, {1, Up}}, {{1, Right}, {2, Down}}},
        {"in by the exit", {{23, Up}}, {{6, Up}}},
        {"pushed through the portal", {{21, Up}, {16, Left}}, {{16, Up}, {13, Left}}},
    };
    for (const auto& [name, before, after] : cases) {
        const Level level{before, {}, Portal{11, 18}, {{2, Down}}};
        Puzzle puzzle(level);
        move(puzzle, 0);
        EXPECT_EQ(puzzle.boxes(), after) << name;
    }

    // Both stars are covered, but each by the other's box.
    const Level swapped{{{0, Up}, {1, Up}}, {1, 0}, {}, {}};
    EXPECT_FALSE(Puzzle(swapped).isSolved());
}

TEST(ArrowRules, TheFirstTapToSolveTakesTheShortestWayAndNoneWhenStuck) {
    for (int index = 0; index < TOTAL_LEVEL; ++index) {
        SCOPED_TRACE(index + 1);
        Puzzle puzzle(levelAt(index));
        std::size_t taps = 0;
        // The loop ends on a solved board and on a stuck one alike, so the board has to be checked
        // afterwards.
        while (const std::optional<int> box = firstTapToSolve(puzzle)) {
            playMove(puzzle, *box);
            ++taps;
        }
        EXPECT_TRUE(puzzle.isSolved());
        EXPECT_EQ(taps, solve(levelAt(index)).size());
    }

    using enum Direction;
    // The box has passed its star and the edge keeps it.
    const Level passed{{{4, Right}}, {3}, {}, {}};
    EXPECT_EQ(firstTapToSolve(Puzzle(passed)), std::nullopt);
}

class ArrowBox : public GameTest {
protected:
    void openLevel(int number) {
        // The record is one below the number: level 4 needs 3.
        ASSERT_TRUE(play(format("set OneTimeLoad true \n set Level_Store %d", number - 1)));
        ASSERT_TRUE(play(format("open SwipeSquiral_LS \n wait 1.2 \n tap \"%d\"", number)));
        ASSERT_TRUE(play("until SwipeSquiral_Play \n wait 1.2"));
    }

    void tapBoxes(const std::vector<int>& boxes, float secondsEach) {
        for (const int box : boxes) {
            ASSERT_TRUE(play(format("tap \"Swipe_P_Box_%d.png\" \n wait %f", box + 1, secondsEach)));
        }
    }
};

TEST_F(ArrowBox, EveryLevelCanBeWonInTurnAndProgressSurvivesARestart) {
    openLevel(1);
    for (int level = 0; level < TOTAL_LEVEL; ++level) {
        SCOPED_TRACE(level + 1);
        ASSERT_TRUE(play(format("until \"LEVEL %d\" 5 \n wait 1.2", level + 1)));
        tapBoxes(solve(levelAt(level)), 1);
        ASSERT_TRUE(play("until \"LEVEL COMPLETED\" 2 \n wait 0.6 \n tap \"Swipe_Next_BTN.png\""));
    }
    ASSERT_TRUE(play("until SwipeSquiral_LS 5"));

    quit();
    // After the last level the record stays at 39, the highest there is, and the list still opens
    // at 40.
    EXPECT_TRUE(play("open SwipeSquiral_LS \n until \"40\" 0 \n expect Level_Store 39"));
}

TEST_F(ArrowBox, TapsDuringAMoveSoundButMoveNothingAndWinOnlyOnce) {
    openLevel(2);
    // Box 1 lies two cells from its star.
    ASSERT_TRUE(play("tap 278,275 \n tap 320,275 \n wait 1"));
    EXPECT_EQ(timesPlayed("Tap_7.mp3"), 2);
    // Had the second quick tap moved the first box as well, it would stand on its star and these
    // two taps would win.
    tapBoxes({1, 1}, 0.5f);
    ASSERT_TRUE(play("absent \"LEVEL COMPLETED\" 0 \n wait 2 \n absent \"LEVEL COMPLETED\" 0"));

    // The first of the eight taps wins, and the rest must neither sound the win nor raise the
    // record again.
    ASSERT_TRUE(play("repeat 8 tap \"Swipe_P_Box_1.png\" \n wait 3 \n expect Level_Store 2"));
    EXPECT_EQ(timesPlayed("Sparkle_S_2.mp3"), 1);
}

TEST_F(ArrowBox, ReplayDuringTheWinningMoveReopensTheSameLevel) {
    openLevel(2);
    tapBoxes({0, 0, 1}, 0.5f);
    // The record already reads 2 because the win counts, yet the board that opens is still level
    // 2.
    EXPECT_TRUE(play(R"(tap "Swipe_P_Box_2.png"
                        tap "Swipe_Replay_BTN2.png"
                        until LoadingScreen 1
                        absent LoadingScreen
                        expect Level_Store 2
                        until "LEVEL 2" 0)"));
}

TEST_F(ArrowBox, PraiseForTheWinningTapDoesNotLoseTheWin) {
    openLevel(2);
    ASSERT_TRUE(play("set IsGreatJobShow true \n set GreateJobShowTime 0"));
    tapBoxes({0, 0, 1}, 0.5f);
    ASSERT_TRUE(play("absent GreatJob 0 \n tap \"Swipe_P_Box_2.png\" \n until GreatJob 1"));
    EXPECT_TRUE(play("wait 1 \n tap \"Continue\" \n until \"LEVEL COMPLETED\" 3"));
}

// Boxes sent past their stars: the way on is to start again, and the hand on that button at the
// screen's edge shows whole.
TEST_F(ArrowBox, ABoardThatCanNoLongerBeWonGetsTheHandWhollyOnTheReplayButton) {
    for (const Size screen : {Size{768, 1024}, Size{720, 1280}}) {
        SCOPED_TRACE(screen.height);
        // The game is closed in each round, so that the next start takes up the new screen size.
        quit();
        options.size = screen;
        openLevel(4);
        ASSERT_TRUE(play(R"(repeat 6 tap "Swipe_P_Box_1.png"
            wait 0.6
            repeat 6 tap "Swipe_P_Box_2.png"
            until "Common_Indication_Hand.png" 4)"));
        const Rect hand = playtest::boxOnCanvas(*playtest::findInView("Common_Indication_Hand.png"));
        EXPECT_TRUE(hand.intersects(playtest::boxOnCanvas(*playtest::findInView("Swipe_Replay_BTN2.png"))));
        // Two opposite corners are enough to show that an upright box lies wholly on the screen.
        for (const Vec2 corner : {hand.origin(), Vec2{hand.right(), hand.top()}}) {
            EXPECT_TRUE(playtest::isOnScreen(playtest::canvasToWorld(corner)));
        }
    }
}

TEST_F(ArrowBox, AStoredRecordOutOfRangeIsClamped) {
    ASSERT_TRUE(play("set OneTimeLoad true"));
    EXPECT_TRUE(play("set Level_Store -3 \n open SwipeSquiral_LS \n until \"1\" 0 \n absent \"2\" 0"));
    EXPECT_TRUE(play("set Level_Store 99 \n open SwipeSquiral_LS \n until \"40\" 0"));
}

}  // namespace
}  // namespace wembleton::arrow
