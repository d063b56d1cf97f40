/*
 * Checks the rules and the computer's moves on boards set up edge by edge, then plays whole games
 * on the screen. The board has four rows of four boxes. Two sides draw in turn, and a side that
 * closes a box moves again, so the number of edges in a setup also decides who moves next. The
 * screen tests read the live Rules of the running game to choose an edge and to know when to stop.
 */
#include "minigames/dots_and_boxes/dots_result.h"
#include "minigames/dots_and_boxes/dots_screen.h"
#include "screens/praise_popup.h"
#include "support/game/game_fixture.h"

namespace wembleton::dots {
namespace {

// Uprights count five to a row: the second box of the second row, box 5, stands between 6 and 7.
Edge upright(int index) {
    return {Direction::Vertical, index};
}

// Level edges count four to a row, so box 5 lies between 5 and 9.
Edge level(int index) {
    return {Direction::Horizontal, index};
}

/// Boxes are worth 25, 50, 75, 100, 25 and so on.
Rules boardWith(std::initializer_list<Edge> edges) {
    // The counter takes the place of chance and gives 0, 1, 2, 3, 0 and so on, which makes the
    // points of every box known beforehand.
    Rules rules([drawn = 0](int count) mutable { return drawn++ % count; });
    for (const Edge edge : edges) rules.draw(edge);
    return rules;
}

std::optional<Edge> firstUndrawn(const Rules& rules) {
    for (const Direction direction : kDirections) {
        for (int index = 0; index < kEdgesOfAKind; ++index) {
            if (!rules.isDrawn({direction, index})) return Edge{direction, index};
        }
    }
    return std::nullopt;
}

TEST(DotsRulesTest, AnInnerEdgeWinsBothBoxesAndOneMoreMove) {
    // Boxes 5 and 6 have three sides each and share the missing one. Six edges without a box bring
    // the move back to the first side.
    Rules rules = boardWith({level(5), level(9), upright(6), level(6), level(10), upright(8)});
    EXPECT_EQ(rules.draw(upright(7)).boxesWon, (std::vector{5, 6}));
    EXPECT_EQ(rules.score(Side::First), 50 + 75);
    EXPECT_EQ(rules.sideToMove(), Side::First);

    EXPECT_TRUE(rules.draw(level(0)).boxesWon.empty());
    EXPECT_EQ(rules.sideToMove(), Side::Second);
}

TEST(DotsRulesTest, PointsDecideAndNotTheNumberOfBoxes) {
    Rules rules = boardWith({level(0), level(4), upright(0), level(1), level(5), upright(2)});
    // This closes boxes 0 and 1 for the first side, 25 + 50 = 75.
    rules.draw(upright(1));
    for (const Edge edge : {level(2), level(6)}) rules.draw(edge);
    // An edge far from the play closes nothing and hands the move to the second side, which then
    // takes box 2 for 75.
    rules.draw(level(19));
    EXPECT_EQ(rules.leader(), Side::First);
    rules.draw(upright(3));
    EXPECT_EQ(rules.leader(), std::nullopt) << "25 and 50 against 75";
}

TEST(DotsRulesTest, TheGoodEdgeWinsABoxOrElseGivesNoneAway) {
    // The second box of the second row lacks its left side.
    EXPECT_EQ(goodEdge(boardWith({level(5), level(9), upright(7)})), upright(6));

    // Either side left of the first box would hand it over, and so would the edges beside three other
    // boxes that have two sides each.
    Rules rules =
        boardWith({level(0), level(4), level(2), level(6), level(8), level(12), level(11), level(15)});
    const std::optional<Edge> edge = goodEdge(rules);
    ASSERT_TRUE(edge);
    EXPECT_FALSE(rules.isDrawn(*edge));
    rules.draw(*edge);
    for (const Direction direction : kDirections) {
        // No edge may close a box now, which means that the chosen edge gave no box its third
        // side.
        for (int index = 0; index < kEdgesOfAKind; ++index) {
            EXPECT_FALSE(rules.wouldCloseABox({direction, index})) << "a box to win after it";
        }
    }

    while (const std::optional<Edge> next = firstUndrawn(rules)) rules.draw(*next);
    EXPECT_EQ(goodEdge(rules), std::nullopt);
}

TEST(DotsRulesTest, TheComputerMissesABoxThatOpensBehindItsSweep) {
    // Five edges leave the move to the second side. Closing box 0 with upright 1 leaves box 1
    // short of upright 2, which the sweep has yet to reach, so both are won.
    Rules ahead = boardWith({level(0), level(4), level(1), level(5), upright(0)});
    EXPECT_EQ(captureBoxes(ahead).size(), 2);
    EXPECT_EQ(ahead.score(Side::Second), 25 + 50);

    // Here the sweep closes box 1 with upright 1. That opens box 0 at upright 0, which it has
    // already passed.
    Rules behind = boardWith({level(0), level(4), level(1), level(5), upright(2)});
    EXPECT_EQ(captureBoxes(behind).size(), 1);
    EXPECT_TRUE(behind.wouldCloseABox(upright(0)));
}

TEST(DotsRulesTest, RandomMovesFillTheBoardAndShareOutEveryPoint) {
    for (int game = 0; game < 100; ++game) {
        Rules rules = boardWith({});
        for (int move = 0; move < 2 * kEdgesOfAKind; ++move) {
            ASSERT_FALSE(rules.isOver());
            const Edge edge = randomEdge(rules, randomBelow);
            ASSERT_FALSE(rules.isDrawn(edge));
            rules.draw(edge);
        }
        ASSERT_TRUE(rules.isOver());
        // Sixteen boxes make four rounds of 25 + 50 + 75 + 100, so 4 * 250 = 1000.
        ASSERT_EQ(rules.score(Side::First) + rules.score(Side::Second), 1000);
    }
}

class DotsScreenTest : public GameTest {
protected:
    /// Taps edge after edge, and closes any praise. Answers how many praise popups came.
    int playToTheLastBox(const Rules& rules, bool waitsForComputer) {
        int praises = 0;
        for (int turn = 0; turn < 200 && !rules.isOver(); ++turn) {
            // Praise is looked for first, because the board takes no edge while the popup is open.
            // The loop ends with the last box, so praise for that one is neither counted nor
            // closed here.
            if (findNode<GreatJob>()) {
                ++praises;
                EXPECT_TRUE(play("wait 2 \n tap \"RateUsBTN.png\" \n absent GreatJob"));
            } else if (waitsForComputer && rules.sideToMove() == Side::Second) {
                run().wait(0.5f);
            } else {
                // Long enough for a praise popup to come between the press and its end.
                const Vec2 place = BoardView::centerOf(*firstUndrawn(rules));
                EXPECT_TRUE(play(format("hold %.0f,%.0f 0.3", place.x, place.y)));
            }
        }
        return praises;
    }
};

TEST_F(DotsScreenTest, TheGameAgainstTheComputerGoesOnAfterPraise) {
    options.overrides = {"IsGreatJobShow=true", "GreateJobShowTime=0"};
    ASSERT_TRUE(play("open CTD_One_Player \n wait 1.1"));
    const Rules& rules = findNode<CTD_One_Player>()->rules();
    EXPECT_GT(playToTheLastBox(rules, true), 0);

    // A draw has no winner to name, so the test needs a leader before it looks for the text.
    ASSERT_TRUE(rules.leader());
    const char* outcome = rules.leader() == Side::First ? "You Won" : "Computer Won";
    EXPECT_TRUE(play(format("until CTD_LevelComplete 3 \n until \"%s\" 1", outcome)));
}

TEST_F(DotsScreenTest, AGameForTwoEndsAlthoughItsLastEdgeBringsPraise) {
    options.overrides = {"IsGreatJobShow=true", "GreateJobShowTime=0"};
    ASSERT_TRUE(play("open CTD_Two_Player \n wait 1.1"));
    // Four popups come during play. The one for the last edge is left open and closed by the
    // script below.
    EXPECT_EQ(playToTheLastBox(findNode<CTD_Two_Player>()->rules(), false), 4);
    EXPECT_TRUE(play("wait 2 \n tap \"RateUsBTN.png\" \n until CTD_LevelComplete 4"));
}

TEST_F(DotsScreenTest, BackAfterTheLastBoxLeadsToTheChooser) {
    ASSERT_TRUE(play("open CTD_Two_Player \n wait 1.1"));
    playToTheLastBox(findNode<CTD_Two_Player>()->rules(), false);
    EXPECT_TRUE(play("tap \"CTD_BACKBtn.png\" \n until CTD_ChoosePlayerType 4"));
}

}  // namespace
}  // namespace wembleton::dots
