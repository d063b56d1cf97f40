// What tests/plays/burger.play does not try: slips, wrong turns and touches at the wrong moment.

#include "framework/prelude.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

class BurgerTest : public GameTest {
protected:
    /// In drawing order.
    static std::vector<Sprite*> sprites(std::string_view picture) {
        std::vector<Sprite*> found;
        director().runningScene()->forEachInTree([&](Node& node) {
            // The cast gives null for nodes that are not sprites, which are passed over.
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->pictureName() == picture) found.push_back(sprite);
        });
        return found;
    }
    // Takes the one drawn first. at() throws when there is none, so a missing picture fails the
    // test and nothing is read past the end.
    static Sprite* sprite(std::string_view picture) { return sprites(picture).at(0); }
};

TEST_F(BurgerTest, AKnifeLetGoShortOfTheBunGoesHome) {
    // Let go at x 390; the next test drags on to 500, which does reach the bun.
    ASSERT_TRUE(play("open BurgerView1 \n wait 2 \n drag 173,352 390,352 0.3 \n wait 0.6"));
    // Two sprites share this picture. The first drawn is the knife that cuts and must stay hidden,
    // and the last is the tool, which has to be back at 173,352.
    EXPECT_FALSE(sprites("BGR1_Knife.png").front()->isVisible());
    EXPECT_LT(distance(sprites("BGR1_Knife.png").back()->position(), {173, 352}), 0.1f);
}

TEST_F(BurgerTest, TheCutGoesOnePointForEachMoveLeftwardsAndEndsOnce) {
    ASSERT_TRUE(play("open BurgerView1 \n wait 2 \n drag 173,352 500,352 0.3 \n wait 0.6"));
    const Sprite* knife = sprite("BGR1_Knife.png");

    // The second move goes left from 600 to 560 but is still to the right of 528, where the finger
    // went down, and the knife has not moved.
    ASSERT_TRUE(play("down 528,286 \n move 600,286 \n move 560,286"));
    EXPECT_EQ(knife->position(), Vec2(528, 286));
    // One leap of 460 to the left takes the cut only one point on, to 501,295: the number of moves
    // counts and not their length.
    ASSERT_TRUE(play("move 100,286 \n up"));
    EXPECT_EQ(knife->position(), Vec2(501, 295));

    // The hand goes on from where the knife has stopped.
    ASSERT_TRUE(play("until \"HandIndicaiton.png\" 1.1"));
    EXPECT_EQ(sprite("HandIndicaiton.png")->position(), knife->position());

    ASSERT_TRUE(play("down 500,300"));
    // After 124 moves the line is still there, and a single one more ends the cut.
    wiggle(400, 300, 124);
    EXPECT_TRUE(sprite("BGR1_Line.png")->isVisible());
    wiggle(400, 300, 1);
    EXPECT_FALSE(sprite("BGR1_Line.png")->isVisible());

    // The departing knife cannot be caught.
    const auto taps = timesPlayed("Other button.mp3");
    // Touches the knife while it leaves. The unchanged count of the tap sound shows that it was
    // not taken.
    ASSERT_TRUE(play("up \n drag 150,300 20,300 0.2 \n until BurgerView2 2"));
    EXPECT_EQ(timesPlayed("Other button.mp3"), taps);
    EXPECT_EQ(timesPlayed("ToolApplyParticle.mp3"), 1);
}

TEST_F(BurgerTest, TraysTakeBackWhatMissesThePanAndAreDeadOnceTheyLeave) {
    // The second of the two quick taps on 386,400 must do nothing, as the stove sound is expected
    // once. The first drag ends at 674,200, away from the pan; the next takes its tool to 375,591,
    // inside it.
    ASSERT_TRUE(play(R"(open BurgerView2
        repeat 2 tap 386,400
        wait 4
        drag 674,421 674,200 0.2
        wait 0.6
        drag "BGR2_Tool1.png" 375,591 0.3
        wait 6.6
        down "BGR2_Tool2.png"
        move 375,591
        move 375,580
        up
        tap 740,421
        wait 1)"));
    EXPECT_EQ(timesPlayed("stove on off.mp3"), 1);
    const Sprite* patty = sprite("BGR2_MoveTool2.png");
    // Asserted and not just expected, because the rubbing below starts from this very place.
    ASSERT_EQ(patty->position(), Vec2(375, 590));

    // 250 rubs are one too few: the patty stays where it is and the call to flip it comes with the
    // next.
    ASSERT_TRUE(play("rub 375,590 440,590 250 \n wait 0.6"));
    EXPECT_EQ(patty->position(), Vec2(375, 590));
    EXPECT_EQ(timesPlayed("Now Flip the beef.mp3"), 0);
    ASSERT_TRUE(play("rub 375,590 440,590 1"));
    EXPECT_EQ(timesPlayed("Now Flip the beef.mp3"), 1);

    // Only a spatula that lies under the patty flips it.
    ASSERT_TRUE(play("wait 2 \n tap 725,530 \n wait 0.6 \n drag 725,530 450,760 0.3 \n tap 455,700"));
    // 725,530 has been tapped before and after the drag, yet the flip may sound only once.
    ASSERT_TRUE(play("wait 2.1 \n tap 725,530"));
    EXPECT_EQ(timesPlayed("food item flip in pan.mp3"), 1);
}

TEST_F(BurgerTest, TheHandShowsTheSecondFlipOnlyOnceTheFirstHasGivenInputBack) {
    // The 251 rubs are the number that the test above finds necessary for one side. Each "until"
    // waits for the hand, so a hint that fails to come within its seconds stops the script there.
    ASSERT_TRUE(play(R"(open BurgerView2
        wait 1.5
        tap 386,400
        until "HandIndicaiton.png" 5
        drag 674,421 375,591 0.3
        until "HandIndicaiton.png" 8
        drag 674,421 375,591 0.3
        rub 377,536 349,646 251
        until "HandIndicaiton.png" 3
        drag 725,530 375,670 0.3
        tap 455,700
        until "HandIndicaiton.png" 4)"));
    EXPECT_EQ(timesPlayed("food item flip in pan.mp3"), 1);
    ASSERT_TRUE(play("drag 725,530 375,670 0.3"));
    // The finger let go at 375,670 but the spatula rests at 485,715, so it was accepted at a place
    // of its own and neither dropped nor sent home.
    EXPECT_EQ(sprite("BGR2_Spoon.png")->position(), Vec2(485, 715));
}

TEST_F(BurgerTest, TheStackIsBuiltInOrderStaysPutAndClosesOnce) {
    // Tool 3 is dragged before its turn and must leave nothing on the stack; tool 1 then makes a
    // single stroke.
    ASSERT_TRUE(play(R"(open BurgerView3
        wait 2
        drag "BGR3_PanelTool3.png" 330,509 0.3
        drag "BGR3_PanelTool1.png" 333,700 0.5
        wait 0.6)"));
    EXPECT_EQ(sprite("BGR3_Movetool3.png")->opacity(), 0);
    const int firstStroke = sprite("BGR3_Butter.png")->opacity();
    // One stroke spreads only part of the butter, so the opacity lies strictly between 0 and 255.
    EXPECT_GT(firstStroke, 0);
    EXPECT_LT(firstStroke, 255);

    // Rubbing one spot is enough in the end. A leaf that is let go elsewhere stops blinking.
    ASSERT_TRUE(play("down \"BGR3_PanelTool1.png\""));
    wiggle(333, 700, 126);
    ASSERT_TRUE(play("up \n drag \"BGR3_PanelTool2.png\" 700,200 0.4 \n wait 0.6"));
    EXPECT_EQ(sprite("BGR3_Butter.png")->opacity(), 255);
    EXPECT_EQ(sprite("BGR3_Cabage1.png")->opacity(), 0);

    // Each pair is a tool and the place where it is let go. Tools 2, 5 and 6 are used twice, which
    // makes eight drags for five tools, and the list keeps the order in which they are due.
    const std::pair<int, const char*> fillings[] = {{2, "303,509"}, {2, "361,505"}, {3, "330,509"},
                                                    {4, "330,519"}, {5, "260,538"}, {5, "399,537"},
                                                    {6, "257,562"}, {6, "398,562"}};
    for (const auto& [tool, place] : fillings) {
        ASSERT_TRUE(play(format("drag \"BGR3_PanelTool%d.png\" %s 0.4 \n wait 4", tool, place)));
    }
    EXPECT_EQ(sprite("BGR3_Movetool4.png")->opacity(), 255);
    // Full opacity and no motion, even after four more pieces have been laid: the piece is not set
    // going again.
    EXPECT_FALSE(sprite("BGR3_Movetool4.png")->isBusy());

    // The finger goes on rubbing long after the mayonnaise is done.
    ASSERT_TRUE(play("down \"BGR3_PanelTool7.png\""));
    // The surplus moves must not finish the level again; the drop sound below is expected once.
    wiggle(620, 680, 280);
    ASSERT_TRUE(play("up \n until BurgerView4 1"));
    EXPECT_EQ(timesPlayed("drop_1.mp3"), 1);
}

TEST_F(BurgerTest, FriesFallOnceAndKetchupWaitsForThem) {
    // The sauce is dragged to the plate before the fries, then let go at 700,200 after them, and
    // both times none may show. Only the last drag, with the fries down and the right target,
    // completes the level. The fries are tapped twice, 3.1 seconds apart, but may fall once.
    ASSERT_TRUE(play(R"(open BurgerView4
        wait 2
        drag "BGR4_PanelTool2.png" 283,518 0.3
        absent "BGR4_SauceOnPlate.png" 0
        tap "BGR4_PanelTool1.png"
        wait 3.1
        tap "BGR4_PanelTool1.png"
        drag "BGR4_PanelTool2.png" 700,200 0.3
        absent "BGR4_SauceOnPlate.png" 0
        drag "BGR4_PanelTool2.png" 283,518 0.3
        until LevelCompleteScreen 5.5)"));
    EXPECT_EQ(timesPlayed("drop_2.mp3"), 1);
}

}  // namespace
}  // namespace wembleton
