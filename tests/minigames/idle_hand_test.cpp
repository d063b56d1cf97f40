#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using IdleHand = GameTest;

// Each board, once the child can make a move and has stopped: the hand comes after a wait, goes at a
// touch that does nothing, and comes back after the same wait.
TEST_F(IdleHand, ComesToEveryBoardOfAStoppedChildAndGoesAtATouch) {
    struct Case {
        const char* name;
        const char* toTheBoard;
    };
    const Case cases[] = {
        {"fill the square", R"(open FTS_LS
                               wait 1.2
                               tap "1"
                               until FTSPlayarea
                               wait 1)"},
        {"memory", "open Memory_Playarea \n wait 1.2"},
        {"dots and boxes", "open CTD_One_Player \n wait 1"},
        {"sudoku", "open Sudoku \n wait 2 \n tap \"CTD_Share_Close.png\" \n wait 0.4"},
        {"arrow box", "open SwipeSquiral_Play \n wait 1"},
    };
    for (const auto& [name, toTheBoard] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(play(toTheBoard));
        EXPECT_TRUE(
            play("absent \"Common_Indication_Hand.png\" 0 \n until \"Common_Indication_Hand.png\" 3"));
        EXPECT_TRUE(play("tap 384,1000 \n absent \"Common_Indication_Hand.png\" 0 \n wait 1.5"));
        EXPECT_TRUE(
            play("absent \"Common_Indication_Hand.png\" 0 \n until \"Common_Indication_Hand.png\" 1"));
        quit();
    }
}

// While the computer moves, the child has nothing to do.
TEST_F(IdleHand, WaitsForTheChildsTurn) {
    ASSERT_TRUE(play("open CTD_One_Player \n wait 1 \n tap 107,255 \n wait 0.1"));
    ASSERT_TRUE(play("absent \"Your Turn\" 0"));
    EXPECT_TRUE(play("until \"Your Turn\" 12 \n wait 1.5 \n absent \"Common_Indication_Hand.png\" 0"));
    EXPECT_TRUE(play("until \"Common_Indication_Hand.png\" 1"));
}

}  // namespace
}  // namespace wembleton
