/*
 * Plays the snow cone scenes by scripted touches and tilts, from crushing the ice through cone,
 * shape and syrups to the decoration. Shared scripts bring a test to a certain step, and the test
 * then checks sounds played, nodes in view, stored choices or colours on the screen. Most touches
 * are bare canvas coordinates, so the waits between them matter: a step has to settle before the
 * next touch. Choices made in one scene are kept in globals that later scenes read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/storage/files.h"
#include "levels/snowcone_cottoncandy/choices.h"
#include "levels/snowcone_cottoncandy/ice_making.h"
#include "screens/control_panel.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using playtest::findInView;

constexpr const char* kUpToTheTray = R"(open Phase4_Part1
    tap 530,418
    wait 1
    tap 530,418
    wait 7
    tap 584,512
    wait 3.2
    tap 270,713)";
// The added text starts with a line break, which ends the last tap of the shared script. Without
// it two commands would run together.
const std::string kCrushByMotor = std::string(kUpToTheTray) + R"(
    drag 525,438 273,706 1
    wait 3.2
    tap 156,742
    wait 3.2
    tap 370,635
    wait 6.3)";
// Leads to the other machine, which is worked by a crank. It repeats the carrying of the tray but
// taps other places before and after it.
constexpr const char* kUpToTheCrank = R"(open Phase4_Part1
    tap 530,418
    wait 8
    tap 184,512
    wait 3.2
    tap 238,771
    drag 525,438 273,706 1
    wait 3.2
    tap 69,787
    wait 3.2)";

class SnowConeTest : public GameTest {
protected:
    /// The colour on the screen at a point of the canvas.
    Color colorAt(Vec2 point) {
        // Canvas points count from below and rows from the top: y 690 reads row 334 of 1024. The
        // point needs no scaling, because SetUp() gives the screen the size of the canvas.
        const Image shot = run().screenshot();
        return shot.at(point.x, shot.height - point.y);
    }

    /// Pages to a cone or a shape and taps it; a card that is locked takes a second tap.
    ::testing::AssertionResult chooseCard(int card) {
        // Two cards share a page, the odd one on the left. Card 5 takes (5 - 1) / 2 = 2 page turns
        // and the tap at 234, card 6 the same two turns and the tap at 534.
        std::string script = "wait 1.6\n";
        for (int page = 0; page < (card - 1) / 2; ++page) script += "tap 735,498 \n wait 0.6\n";
        const std::string tap = card % 2 ? "tap 234,512\n" : "tap 534,512\n";
        return play(script + tap + "wait 1\n" + tap + "wait 4.2");
    }

    void SetUp() override { options.size = {768, 1024}; }
};

TEST_F(SnowConeTest, TheJugPoursOnceWhateverIsTappedOrTilted) {
    ASSERT_TRUE(play(kCrushByMotor));
    // The first tilt comes while the jug still stands at its place. The 45 tilts and 60 taps then
    // fall on a jug on its way, tipping or pouring, and none may start a second pour.
    ASSERT_TRUE(play(R"(tilt 1 0
        down 254,512
        move 576,510
        up
        repeat 45 tilt 1 0
        repeat 60 tap 463,688
        wait 8)"));
    EXPECT_EQ(timesPlayed("switch it off.mp3"), 1);
    EXPECT_EQ(timesPlayed("Ice cube put.mp3"), 12);
    EXPECT_EQ(timesPlayed("Ice Pour in Cup.mp3"), 2) << "one pour plays it twice";
    EXPECT_NE(findInView("Common_next.png"), nullptr);
}

TEST_F(SnowConeTest, TiltingTipsAJugThatRestsOverTheBowlUntilItPours) {
    ASSERT_TRUE(play(kCrushByMotor));
    Sprite* jug = findNode<Crusher>()->jug();
    ASSERT_TRUE(play("tilt 1 0"));
    EXPECT_EQ(jug->rotation(), 0) << "it has not been carried to the bowl";
    ASSERT_TRUE(play("down 254,512 \n move 576,510 \n up \n tilt 1 0"));
    EXPECT_EQ(jug->rotation(), 0) << "it is on its way";

    // Left alone it tips by itself, and rests for an instant at most.
    jug->stopActions();
    // With its own movement stopped, the jug turns by tilts alone and the angles below can be
    // foretold. A full tilt turns it by 2 degrees: five give 10, twenty of -0.5 would take off 20
    // but stop at 0, and 45 of 0.5 give 45. The second number of a tilt has no effect.
    for (const auto& [tilts, angle] :
         {std::pair{"repeat 5 tilt 1 0", 10}, {"repeat 20 tilt -0.5 0", 0}, {"repeat 45 tilt 0.5 1", 45}}) {
        ASSERT_TRUE(play(tilts));
        EXPECT_EQ(jug->rotation(), angle) << tilts;
    }
    EXPECT_EQ(timesPlayed("Ice Pour in Cup.mp3"), 0);

    // Ten tilts onward set off the pour, and the ten back must not call it off. The sound and the
    // next button below show that it went through.
    ASSERT_TRUE(play("repeat 10 tilt 1 0 \n repeat 10 tilt -1 0"));
    EXPECT_EQ(jug->rotation(), 45);
    ASSERT_TRUE(play("until \"Common_next.png\" 6"));
    EXPECT_EQ(timesPlayed("Ice Pour in Cup.mp3"), 2) << "one pour plays it twice";
}

TEST_F(SnowConeTest, TheControlPanelStaysAsideFromADroppedTrayOrJugUntilTheFingerLifts) {
    // One script is a std::string and the other a plain literal; a string_view holds either
    // without a copy. Both gestures end with the finger still down, which the check before "up"
    // needs.
    for (const auto& [setUp, drop] :
         {std::pair<std::string_view, const char*>{kUpToTheTray, "down 525,438 \n move 273,706"},
          {kCrushByMotor, "down 254,512 \n move 576,510"}}) {
        ASSERT_TRUE(play(setUp));
        ASSERT_TRUE(play(format("%s \n wait 0.5", drop)));
        EXPECT_FALSE(findNode<SettingPanel>()->isVisible()) << drop;
        ASSERT_TRUE(play("up"));
        EXPECT_TRUE(findNode<SettingPanel>()->isVisible()) << drop;
    }
}

TEST_F(SnowConeTest, TheCrankTurnsOnceAndTheHandThenLeadsItsJugToTheBowl) {
    constexpr const char* kHand = "Common_Indication_Hand.png";
    ASSERT_TRUE(play(kUpToTheCrank));
    // The second tap comes 1.1 seconds after the first and must not start the crank again.
    ASSERT_TRUE(play("tap 600,611 \n wait 1.1 \n tap 600,611"));
    EXPECT_EQ(timesPlayed("Ice crush with Handle Machine.mp3"), 1);

    ASSERT_TRUE(play(format("absent \"%s\" 0 \n until \"%s\" 5 \n wait 0.05", kHand, kHand)));
    const Node* hand = findInView(kHand);
    // The place is copied because the hand moves on, and both drags below have to begin where it
    // first appeared.
    const Vec2 start = hand->position();
    // This drag ends away from the bowl, so the jug goes back with its sound and the hand starts
    // anew. After 1.4 seconds the hand shows the goal, which the last drag uses as its end.
    ASSERT_TRUE(play(format("drag %f,%f 200,300 0.2", start.x, start.y)));
    ASSERT_TRUE(play(format("expect-sound \"Tool back.mp3\" \n until \"%s\" 0.1 \n wait 1.4", kHand)));
    EXPECT_TRUE(play(format("drag %f,%f %f,%f 0.5 \n until \"Common_next.png\" 6", start.x, start.y,
                            hand->x(), hand->y())));
}

TEST_F(SnowConeTest, ATapOnTheControlPanelLeavesTheBottleUnderItAlone) {
    ASSERT_TRUE(play("open Phase4_Part4 \n wait 2.6 \n drag 600,800 380,800 0.3"));
    const Vec2 button = playtest::boxOnCanvas(*findInView("PlayareaLevelBTN.png")).center();
    // The drag has moved a bottle under the button. Unless it really lies there, the silence
    // checked at the end would prove nothing.
    ASSERT_TRUE(playtest::boxOnCanvas(*findInView("L4_Color_1_2.png")).contains(button));
    ASSERT_TRUE(play(R"(tap "PlayareaLevelBTN.png"
        until ExitPopup 1
        wait 1
        tap "No"
        absent ExitPopup 2
        wait 1)"));
    EXPECT_EQ(timesPlayed("add cream.mp3"), 0);
}

TEST_F(SnowConeTest, TheFiftiethMoveOverTheIceShapesIt) {
    // Of the three single moves, the two at y 100 miss the ice and one counts. With the 48 that
    // follow this makes 49, so the button must still be absent, and one more move brings it.
    ASSERT_TRUE(play(R"(open Phase4_Part3
        wait 1.6
        tap 234,512
        wait 4.2
        down 384,753
        move 384,100
        move 400,100
        move 384,753
        up
        expect-no-loops
        # The spatula is still held, so any drag moves it.
        rub 400,700 300,700 48
        absent "Common_next.png" 0
        rub 400,700 300,700 1
        until "Common_next.png" 0)"));
}

TEST_F(SnowConeTest, TheHandRubsTheIceWithTheSpatulaRatherThanTappingIt) {
    constexpr const char* kHand = "Indication Hand.png";
    ASSERT_TRUE(play("open Phase4_Part3 \n wait 1.6 \n tap 234,512 \n wait 4.2"));
    std::vector<Vec2> places;
    // Over a whole round, there and back.
    for (int look = 0; look < 8; ++look) {
        // Eight looks, a quarter of a second apart, spread over two seconds or more, so they catch
        // the hand at different points of its stroke.
        ASSERT_TRUE(play(format("until \"%s\" 2 \n wait 0.25", kHand)));
        places.push_back(playtest::boxOnCanvas(*findInView(kHand)).center());
    }
    // A tapping hand only throbs in place; this one travels most of its stroke.
    float travel = 0;
    // The greatest distance between two looks is taken, so it does not matter where in its round
    // the hand was first seen.
    for (Vec2 a : places) {
        for (Vec2 b : places) travel = std::max(travel, distance(a, b));
    }
    EXPECT_GT(travel, 60);

    // Following it goes on until the ice has its shape.
    EXPECT_TRUE(play(R"(rub 384,753 300,700 25
        rub "Ph4_Knife new.png" 280,687 30
        until "Common_next.png" 0)"));
}

// Taking the spatula up again after the ice has its shape, or scrolling the syrups once all are
// poured, sends the hand away; once the finger lifts it comes back beside the next button.
TEST_F(SnowConeTest, TheHandOnTheNextButtonGoesWhileTheChildActsAndComesBackBesideIt) {
    constexpr const char* kHand = "Indication Hand.png";
    // The hand comes beside the next button within `seconds`, goes while `gesture` holds the finger
    // down, and comes back beside the button once the finger lifts.
    const auto goesWhileTheFingerActs = [&](double seconds, const char* gesture) {
        SCOPED_TRACE(gesture);
        ASSERT_TRUE(play(format("until \"%s\" %g", kHand, seconds)));
        EXPECT_TRUE(pointsFromBeside(kHand, "Common_next.png"));
        // The gesture leaves the finger down, so the hand is looked for in mid-action. The "up"
        // belongs to the script after it.
        ASSERT_TRUE(play(gesture));
        EXPECT_EQ(findInView(kHand), nullptr);
        ASSERT_TRUE(play(format("up \n until \"%s\" 3", kHand)));
        EXPECT_TRUE(pointsFromBeside(kHand, "Common_next.png"));
    };
    ASSERT_TRUE(play(R"(set IsGreatJobShow false
        open Phase4_Part3
        wait 1.6
        tap 234,512
        wait 4.2
        rub 384,753 300,700 25
        rub "Ph4_Knife new.png" 280,687 30)"));
    goesWhileTheFingerActs(3, "down \"Ph4_Knife new.png\" \n move 300,500 \n wait 2.5");
    // A failed ASSERT inside the lambda leaves only the lambda, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());

    quit();
    ASSERT_TRUE(play(R"(set IsGreatJobShow false
        open Phase4_Part4
        wait 2.6
        tap 380,872
        wait 4.5
        tap 380,872
        wait 4.5
        tap 380,872)"));
    // Eight seconds are allowed because the last tap has just started a pour, and the script did
    // not wait for its end.
    goesWhileTheFingerActs(8, "down 600,800 \n move 500,800 \n move 400,800");
}

TEST_F(SnowConeTest, TheHandOffersTheNextSyrupForEachBandButTheLast) {
    constexpr const char* kHand = "Indication Hand.png";
    ASSERT_TRUE(play("open Phase4_Part4 \n wait 2.6 \n tap 370,872"));
    for (const char* next : {"L4_Color_2_2.png", "L4_Color_3_2.png"}) {
        ASSERT_TRUE(play(format("until \"%s\" 5 \n wait 1", kHand)));
        const Rect hand = playtest::boxOnCanvas(*findInView(kHand));
        // The tap goes just inside the upper left corner of the hand's box, where its fingertip
        // points. The bottle that then stands over the cone at x 380 tells which syrup was
        // offered.
        ASSERT_TRUE(play(format("tap %f,%f \n wait 0.5", hand.left() + 2, hand.top() - 2)));
        EXPECT_NEAR(playtest::boxOnCanvas(*findInView(next)).center().x, 380, 0.5f) << next;
    }
    ASSERT_TRUE(play("until \"Common_next.png\" 5 \n wait 1"));
    EXPECT_EQ(findInView(kHand), nullptr);
    EXPECT_EQ(timesPlayed("add cream.mp3"), 3);
}

TEST_F(SnowConeTest, ABottleTappedWhileTheStripComesInPoursOverTheConeUndisturbed) {
    // The first tap comes after 2.1 seconds, where other tests wait 2.6 for the strip to stand
    // still. The drag and the tap on another bottle fall into the pour and must neither move the
    // bottle nor start a second one.
    ASSERT_TRUE(play(R"(open Phase4_Part4
        wait 2.1
        tap "L4_Color_2_2.png"
        wait 1.2
        drag 600,800 300,800 0.3
        tap 740,872
        wait 0.5)"));
    EXPECT_EQ(timesPlayed("add cream.mp3"), 1);
    const Node* bottle = findInView("L4_Color_2_2.png");
    ASSERT_NE(bottle, nullptr);
    EXPECT_NEAR(playtest::boxOnCanvas(*bottle).center().x, 380, 0.5f);
}

TEST_F(SnowConeTest, TheDecorationShowsThisPlaysSyrupsFromTheBottomUp) {
    ASSERT_TRUE(play("open Phase4_Part4 \n wait 2.6"));
    // A stale file lies in the photo's place, so the colours below can come only from a photo
    // taken during this play.
    ASSERT_TRUE(files().write(kIcePhoto, "left by an earlier play"));
    // Four taps on the bottles give three pours, as the cone is full after the third. The long
    // drag scrolls the strip, so that the third syrup has another colour.
    ASSERT_TRUE(play(R"(tap 380,872
        wait 4.5
        tap 380,872
        wait 4.5
        drag 760,800 20,800 0.3
        tap 380,872
        wait 4.5
        tap 380,872
        wait 1
        tap "Common_next.png"
        until Phase4_Part5
        wait 1)"));
    EXPECT_EQ(timesPlayed("add cream.mp3"), 3);
    const Color strawberry = colorAt({384, 690});
    const Color blueberry = colorAt({384, 860});
    EXPECT_GT(strawberry.r, strawberry.g + 40);
    EXPECT_GT(blueberry.b, blueberry.r + 40);
}

TEST_F(SnowConeTest, EveryConeCanBeFilled) {
    for (int cone = 1; cone <= kConeCount; ++cone) {
        ASSERT_TRUE(play("open Phase4_Part2"));
        ASSERT_TRUE(chooseCard(cone));
        for (int spoonful = 0; spoonful < 4; ++spoonful) {
            // The check stands before each spoonful, the fourth included, so the button may come
            // only after the fourth.
            EXPECT_EQ(findInView("Common_next.png"), nullptr);
            ASSERT_TRUE(play("drag 601,629 243,713 1 \n wait 3.2"));
        }
        EXPECT_NE(findInView("Common_next.png"), nullptr);
        EXPECT_EQ(Choise_Corn, cone);
    }
    EXPECT_THAT(missingFiles(), ::testing::IsEmpty());
}

TEST_F(SnowConeTest, EveryShapeTakesEverySyrup) {
    constexpr int kSyrups = 9;
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        ASSERT_TRUE(play("open Phase4_Part3"));
        ASSERT_TRUE(chooseCard(shape));
        // The shape is rubbed to its end here so that the choice is stored. The syrup scene is
        // then opened afresh for each syrup and takes the shape from there.
        ASSERT_TRUE(play("rub 384,753 300,700 50 \n tap \"Common_next.png\" \n until Phase4_Part4"));
        EXPECT_EQ(Choise_Corn_Patten, shape);
        for (int syrup = 0; syrup < kSyrups; ++syrup) {
            ASSERT_TRUE(
                play(format("open Phase4_Part4 \n wait 2.6 \n repeat %d drag 600,800 230,800 0.1", syrup)));
            ASSERT_TRUE(play("tap 380,872 \n wait 3"));
        }
    }
    EXPECT_EQ(timesPlayed("add cream.mp3"), kShapeCount * kSyrups);
    EXPECT_THAT(missingFiles(), ::testing::IsEmpty());
}

TEST_F(SnowConeTest, EveryDecorationCanBeTaken) {
    ASSERT_TRUE(play("open Phase4_Part5 \n wait 1"));
    // The items add up to 8 + 8 + 8 + 16 = 40, the number of sounds expected below. Only the first
    // entry names std::pair, and the others take their type from it.
    for (const auto& [family, count] : {std::pair{3, 8}, {4, 8}, {5, 8}, {6, 16}}) {
        // This tap asks for the reward that unlocks the panel, and the second of waiting lets it
        // arrive.
        ASSERT_TRUE(play("tap 627,273 \n wait 1"));
        for (int item = 1; item <= count; ++item) {
            ASSERT_TRUE(play(format("tap \"ph2_part6_DecorationPanel%d_%d.png\"", family, item)));
            // A page holds four items, so the page is turned after every fourth.
            if (item % 4 != 0) continue;
            ASSERT_TRUE(play("tap 733,264 \n wait 0.6"));
        }
        ASSERT_TRUE(play("tap 693,960 \n wait 1"));
    }
    EXPECT_EQ(timesPlayed("tap selection from panel.mp3"), 40);
    EXPECT_TRUE(play("until LevelCompleteScreen 2"));
    EXPECT_THAT(missingFiles(), ::testing::IsEmpty());
}

TEST_F(SnowConeTest, PlainIceStandsInForAMissingOrDamagedPhoto) {
    ASSERT_TRUE(play("open Phase4_Part5"));
    EXPECT_NE(findInView(shapedIcePicture(2)), nullptr);

    ASSERT_TRUE(files().write(kIcePhoto, "no picture"));
    ASSERT_TRUE(play("open Phase4_Part5"));
    EXPECT_NE(findInView(shapedIcePicture(2)), nullptr);
}

TEST_F(SnowConeTest, SprinklesShowOnlyOnTheIce) {
    constexpr Vec2 kOnIce{384, 770};
    constexpr Vec2 kBesideIce{215, 895};
    const auto patchAt = [this](Vec2 middle) {
        const Image shot = run().screenshot();
        std::vector<Color> patch;
        // Sprinkles are scattered and could miss a single pixel, so a row of 51 is compared.
        for (int dx = -25; dx <= 25; ++dx) patch.push_back(shot.at(middle.x + dx, shot.height - middle.y));
        return patch;
    };
    ASSERT_TRUE(play("open Phase4_Part5 \n wait 1 \n tap 143,273 \n tap 384,690"));
    // Both patches are taken after the first sprinkling, so any change comes from the two taps
    // below. The tap on the wall sounds as well, which makes three.
    const auto ice = patchAt(kOnIce);
    const auto wall = patchAt(kBesideIce);
    ASSERT_TRUE(play("tap 384,770 \n tap 215,895"));
    EXPECT_EQ(timesPlayed("Decoration put.mp3"), 3);
    EXPECT_TRUE(patchAt(kOnIce) != ice);
    EXPECT_TRUE(patchAt(kBesideIce) == wall);
}

TEST_F(SnowConeTest, ALateRewardUnlocksThePanelThatAskedForIt) {
    // The next button is pressed before the reward has come, so the second panel is already open
    // when it does. The reward must still go to the first, and the second keeps its lock.
    ASSERT_TRUE(play(R"(open Phase4_Part5
        wait 1
        down 627,273
        up
        down "Common_next.png"
        up
        expect Tool_Sub_ConeDeco_1_8 false
        wait 1
        expect Tool_Sub_ConeDeco_1_8 true
        expect Tool_Sub_ConeDeco_2_8 false
        until "CMN_AdIconPanel.png" 0)"));
}

}  // namespace
}  // namespace wembleton
