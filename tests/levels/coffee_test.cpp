// What tests/plays/coffee.play does not try: slips, wrong turns and touches at the wrong moment.

#include "framework/toolkit/motions.h"
#include "screens/control_panel.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

class CoffeeTest : public GameTest {
protected:
    /// The topmost one with that picture, or null.
    static Sprite* sprite(std::string_view picture) {
        // Each match replaces the one before it, so the last visited, drawn on top, remains.
        Sprite* found = nullptr;
        director().runningScene()->forEachInTree([&](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->pictureName() == picture) found = sprite;
        });
        return found;
    }
    /// Takes every tool straight to the ring.
    bool fillBowl() {
        // The tools are taken in the order in which they are due, and each wait lets one pour end
        // before the next tool is touched.
        return play(
            "open CoffeMakingView1 \n wait 1 \n drag 83,748 633,816 0.5 \n wait 3.1 \n"
            "drag 86,500 633,816 0.5 \n wait 2.6 \n drag 86,290 633,816 0.5 \n wait 2.8");
    }
};

TEST_F(CoffeeTest, ToolsKeepTheirOrderAndGoHomeWhenLetGo) {
    // The second and third tools are tapped before the milk has been used, and must stay silent.
    ASSERT_TRUE(play("open CoffeMakingView1 \n wait 1 \n tap 86,500 \n tap 86,290"));
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 0);

    // Let go short of the bowl: the moving milk is put away and the one on the panel shows again.
    ASSERT_TRUE(play("drag 83,748 300,600 0.3 \n wait 0.5"));
    EXPECT_TRUE(isParked(sprite("CM1_MovetoolMilk.png")));
    EXPECT_TRUE(sprite("CM1_PanelTool_Milk.png")->isVisible());

    // 515,607 is close enough for the milk to be poured, after which its old place is dead. The
    // finger then stays down on the next tool, whose Coffe1 picture is there only while it is
    // held.
    ASSERT_TRUE(play("drag 83,748 515,607 0.3 \n wait 3.1 \n tap 83,748 \n down 86,500 \n move 300,500"));
    EXPECT_TRUE(isParked(sprite("CM1_MovetoolMilk.png")));
    EXPECT_NE(sprite("CM1_PanelTool_Coffe1.png"), nullptr);
    ASSERT_TRUE(play("up \n wait 0.5"));
    EXPECT_EQ(sprite("CM1_PanelTool_Coffe1.png"), nullptr);
    EXPECT_EQ(timesPlayed("coffee pour.mp3"), 0);
}

TEST_F(CoffeeTest, TheBlenderWorksWhereItsHintEndsAndNotOnTheBowlItself) {
    ASSERT_TRUE(fillBowl());
    const Sprite* coffee = sprite("CM1_cofeeinbowl.png");
    // 508,607 is on the bowl itself, where the blender must do nothing, so the coffee stays
    // invisible.
    ASSERT_TRUE(play("drag 79,514 508,607 0.5 \n wait 0.5"));
    EXPECT_EQ(coffee->opacity(), 0);

    // Follows the hand for 150 looks of 0.017 seconds, about 2.5 in all, and keeps its place with
    // the largest y, which is taken as the end of its stroke.
    Vec2 hintEnd;
    for (int step = 0; step < 150; ++step) {
        ASSERT_TRUE(play("wait 0.017"));
        director().runningScene()->forEachInTree([&](Node& node) {
            const bool isHand = node.caption() == "Indication Hand.png" && !isParked(&node);
            if (isHand && node.y() > hintEnd.y) hintEnd = node.position();
        });
    }
    ASSERT_TRUE(play(format("down 79,514 \n move %.0f,%.0f", hintEnd.x, hintEnd.y)));
    // Being busy stands for blending here: it begins where the hint ended and stops once the
    // finger moves onto the bowl.
    EXPECT_TRUE(coffee->isBusy());
    ASSERT_TRUE(play("move 508,607"));
    EXPECT_FALSE(coffee->isBusy());
}

TEST_F(CoffeeTest, AFinishedBlendThatWasLetGoEndsAtTheNextMoveAnywhere) {
    ASSERT_TRUE(fillBowl());
    const Sprite* coffee = sprite("CM1_cofeeinbowl.png");
    ASSERT_TRUE(play("down 79,514"));
    // x changes between 450 and 451, so that each move differs from the last. The limit of 1000
    // ends the loop if the opacity never reaches 252.
    for (int move = 0; move < 1000 && coffee->opacity() < 252; ++move) {
        ASSERT_TRUE(play(format("move %d,850", 450 + move % 2)));
    }
    EXPECT_NE(sprite("CM1_BladerMixureAni_4.png"), nullptr);
    // Letting go and waiting must not change the screen. A short move beside the blender's home,
    // far from the bowl, then does so within 1.6 seconds.
    EXPECT_TRUE(
        play("up \n wait 3 \n absent CoffeMakingView2 0 \n down 79,514 \n move 90,514 \n up \n"
             "until CoffeMakingView2 1.6"));
}

TEST_F(CoffeeTest, TheControlPanelStaysAsideFromAPouredMilkOrBowlUntilTheFingerLifts) {
    // Neither script lifts the finger, so the panel is looked at while the pour is still held, and
    // again after the separate "up".
    for (const char* pour : {"open CoffeMakingView1 \n wait 1 \n down 83,748 \n move 633,816",
                             "open CoffeMakingView2 \n wait 1 \n down 592,478 \n move 535,823"}) {
        ASSERT_TRUE(play(format("%s \n wait 0.5", pour)));
        EXPECT_FALSE(findNode<SettingPanel>()->isVisible()) << pour;
        ASSERT_TRUE(play("up"));
        EXPECT_TRUE(findNode<SettingPanel>()->isVisible()) << pour;
    }
}

TEST_F(CoffeeTest, TheSwitchWaitsForItsTurnsAndThePouredBowlIsIgnored) {
    ASSERT_TRUE(
        play("open CoffeMakingView2 \n wait 1 \n tap 426,222 \n drag 592,478 200,300 0.3 \n wait 0.5"));
    Sprite* bowl = sprite("CM2_Bowl1.png");
    EXPECT_LT(distance(bowl->position(), {592, 478}), 0.1f);

    // The switch has now been tapped before the pour and two seconds after it, and must have
    // stayed silent both times.
    ASSERT_TRUE(play("drag 592,478 535,823 0.3 \n wait 2 \n tap 426,222 \n wait 0.6"));
    EXPECT_EQ(timesPlayed("stove on off.mp3"), 0);

    // A wide screen reaches to where the bowl has gone.
    bowl->setPosition({600, 782});
    // Earlier touches have played this sound too, so only the difference tells whether the bowl
    // answered.
    const auto taps = timesPlayed("Tap Button.mp3");
    ASSERT_TRUE(play("tap 600,782"));
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), taps);

    // The first tap sounds the switch, and the one 2.7 seconds later is still too early to count.
    // After another 0.3 seconds three quick taps count as one, which makes two sounds in all.
    ASSERT_TRUE(play("tap 426,222 \n wait 2.7 \n tap 426,222"));
    EXPECT_EQ(timesPlayed("stove on off.mp3"), 1);
    ASSERT_TRUE(play("wait 0.3 \n repeat 3 tap 426,222 \n expect-no-loops"));
    EXPECT_EQ(timesPlayed("stove on off.mp3"), 2);
}

TEST_F(CoffeeTest, ThePotPoursTwiceHoweverOftenItIsTapped) {
    // Three taps, but one sound: only one of them may be accepted by this time.
    ASSERT_TRUE(
        play("open CoffeMakingView3 \n wait 1 \n tap 384,200 \n tap 384,850 \n wait 2.3 \n tap 384,850"));
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1);
    ASSERT_TRUE(play("wait 0.3 \n repeat 5 tap 384,850 \n until LevelCompleteScreen 4"));
    // Five more taps add just the second pour.
    EXPECT_EQ(timesPlayed("coffee pour in cup.mp3"), 2);
}

}  // namespace
}  // namespace wembleton
