// What tests/plays/pizza.play does not try: slips, wrong turns and touches at the wrong moment.

#include <algorithm>

#include "framework/prelude.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

class PizzaTest : public GameTest {
protected:
    // Counts by the start of the picture's name, so a prefix ending in 1 would also take in 10 and
    // above.
    static auto countInView(std::string_view picturePrefix) {
        return std::ranges::count_if(playtest::nodesOnStage(), [&](const Node* node) {
            return node->caption().starts_with(picturePrefix) && playtest::isInView(*node);
        });
    }
};

TEST_F(PizzaTest, AToolThatMissesTheBowlGoesBackAndOneThatReachesItLeavesTheFinger) {
    ASSERT_TRUE(play(R"(open PizzaView1
        wait 4.6
        drag @855,350 @855,100 0.2
        absent "CakeView1_MoveTool1.png" 0
        wait 0.6
        down "CakeView1_PanelTool1.png"
        move @381,500
        move @200,100
        up)"));
    // The finger went on to @200,100 after the bowl, but the tool must stay where the bowl took
    // it.
    EXPECT_EQ(playtest::findInView("CakeView1_MoveTool1.png")->position(), Vec2(634, 614));
    ASSERT_TRUE(play("drag @855,350 @381,500 0.2 \n until \"Nachos1_PanelTool4.png\" 4"));
    EXPECT_EQ(timesPlayed("flour pour.mp3"), 1);
}

TEST_F(PizzaTest, ASquashCutShortIsLostAndToppingsAndCheeseComeOnceEachInTurn) {
    // The six short rubs add up to 360, more than the single one of 310 that succeeds, yet the
    // first picture must still be showing after them: lifting the finger loses the progress.
    ASSERT_TRUE(play(R"(open PizzaView2
        wait 2
        drag @258,573 @504,457 0.3
        repeat 6 rub @495,405 @500,380 60
        until "Pizza2_rollimg1.png" 0
        rub @495,405 @500,322 310
        wait 3.2
        down @868,220
        move @620,560
        up
        wait 0.6
        down @868,220)"));

    // Rubbing one spot is enough in the end, and the first stroke counts.
    for (int move = 2; move <= 84; ++move) {
        ASSERT_EQ(timesPlayed("now decorate diced onion.mp3"), 0);
        // The x swings between 620 and 624 only. The move in the script above was the first, so
        // the sound may not come before the 84th.
        ASSERT_TRUE(play(format("move @%d,560", 620 + 4 * (move % 2))));
    }
    ASSERT_TRUE(play("up \n wait 2.2"));

    const int pieces[] = {3, 3, 15, 6, 8};
    for (int topping = 1; topping <= 5; ++topping) {
        // Tries the topping two places ahead, then the right one twice. Only one of these taps may
        // count, so the pieces appear once and the pick sound has played as often as there are
        // toppings so far. From the fourth topping on there is none two ahead.
        for (const int tapped : {topping + 2, topping, topping}) {
            if (tapped > 5) continue;
            ASSERT_TRUE(play(format("tap \"Pizza2_SubpanelItem%d.png\" \n wait 0.6", tapped)));
        }
        EXPECT_EQ(countInView(format("Pizza2_SubpanelMoveItem%d", topping)), pieces[topping - 1]);
        EXPECT_EQ(timesPlayed("common pick.mp3"), topping);
    }

    ASSERT_TRUE(play("wait 2 \n repeat 2 tap @868,220 \n wait 2.5"));
    EXPECT_EQ(countInView("Pizza2_cheeseTopping"), 400);
    ASSERT_TRUE(play("until PizzaView3 2.1"));
}

TEST_F(PizzaTest, EachOvenHandleWorksOnlyInItsTurn) {
    ASSERT_TRUE(play(R"(open PizzaView3
        tap @546,555
        tap @280,190
        wait 2.1
        tap @546,555
        tap @540,140
        wait 4
        tap @546,555
        wait 1.6
        tap @540,140
        expect-no-loops)"));
    // The place tapped here three times is the one that opens the oven below, so none of those
    // early taps may have worked.
    EXPECT_EQ(timesPlayed("oven close.mp3"), 1);
    EXPECT_EQ(timesPlayed("oven open.mp3"), 0);
    ASSERT_TRUE(play("repeat 2 tap @546,555 \n until PizzaView4 4.1"));
    EXPECT_EQ(timesPlayed("oven open.mp3"), 1);
}

TEST_F(PizzaTest, TheCutterGoesOneWayAndCannotBeCaughtOnItsWayHome) {
    // The second drag starts where the first real cut does, at @616,520, but goes the other way.
    ASSERT_TRUE(play("open PizzaView4 \n drag @217,480 @702,428 0.3 \n drag @616,520 @800,520 1.2"));
    EXPECT_EQ(timesPlayed("pizza cut.mp3"), 0);

    ASSERT_TRUE(play(R"(drag @616,520 @262,462 1
        expect-sound "Smelling so good.mp3"
        drag @280,400 @100,400 0.2
        wait 0.5
        drag @237,480 @403,428 0.2
        drag @516,534 @753,366 1
        drag @780,380 @900,380 0.2
        until LevelCompleteScreen 4)"));
    EXPECT_EQ(timesPlayed("Smelling so good.mp3"), 1);
    EXPECT_EQ(timesPlayed("Fantastica!! A tasty pizza is ready for them.mp3"), 1);
}

}  // namespace
}  // namespace wembleton
