// What the popcorn plays cannot see: the photo's pixels, late rewards, and leaving at a bad moment.

#include <algorithm>
#include <fstream>

#include "engine/render/render_texture.h"
#include "engine/storage/files.h"
#include "framework/photo_slots.h"
#include "host/stored_keys.h"
#include "levels/popcorn_coffee_cupcake/gift_box/gift_box.h"
#include "levels/shared/photo.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using playtest::findInView;

// The helpers run in a fixed order, since each relies on the state and timing the one before it
// leaves: switchOn then chooseBox at the machine, packTreat then goOnToBows in BoxView.
class PopcornTest : public GameTest {
protected:
    ::testing::AssertionResult switchOn(int flavour) {
        return play(
            format("level 5 \n wait 1 \n tap \"PV_Flavour_%d.png\" \n wait 2.1 \n"
                   "drag 653,262 272,500 0.3 \n wait 2.1 \n tap 144,209",
                   flavour));
    }
    /// The box is tapped at the first moment that its board is at rest.
    ::testing::AssertionResult chooseBox(int design) {
        // The wait is counted from the end of switchOn, so a step put between the two would move
        // the tap away from that moment.
        return play(format("wait 11.95 \n tap \"PV_PopcornBox_%d.png\" \n wait 3.6", design));
    }
    ::testing::AssertionResult packTreat() {
        // Expects BoxView to be open with the treat still unpacked, and ends once the tray is in
        // view.
        return play("wait 1.7 \n drag 155,420 556,465 0.3 \n until \"CommonPanel.png\" 2 \n wait 1");
    }
    ::testing::AssertionResult goOnToBows() {
        // The first page of boxes must be showing, as it starts with a tap on LV_box_1_1.png; a
        // test that has turned the page turns it back first.
        return play(R"(tap "LV_box_1_1.png"
                       wait 1.2
                       tap "Common_next.png"
                       wait 1.8
                       repeat 4 hold 389,643 0.7
                       wait 1
                       tap "Common_next.png"
                       wait 1.8)");
    }
    static std::string photoPath() { return files().writablePath(photoName(kPopcornPhotoSlot)); }
};

TEST_F(PopcornTest, EachPlayPacksAPhotoOfItsOwnFilledCarton) {
    // Pairs a flavour with the colour channel that must lead in its photo: blue for 2, green for
    // 3. The second play follows in the same game, so a photo left over from the first would fail
    // on its colour.
    const struct {
        int choice;
        std::uint8_t Color::*strongest;
    } plays[] = {{2, &Color::b}, {3, &Color::g}};

    for (const auto& [choice, strongest] : plays) {
        SCOPED_TRACE(choice);
        ASSERT_TRUE(switchOn(choice));
        ASSERT_TRUE(chooseBox(choice));
        ASSERT_TRUE(play("down 256,380"));
        // Twenty small moves, from x 200 to 219, fill the spoon. AnEmptySpoonFillsNoCarton makes a
        // single move there and gets no carton.
        for (int move = 0; move < 20; ++move) ASSERT_TRUE(play(format("move %d,310", 200 + move)));
        ASSERT_TRUE(play("move 734,382 \n up \n until BoxView 1.3 \n wait 1.2"));

        Node* shown = findInView(photoPath());
        ASSERT_NE(shown, nullptr);
        // At scale 1 the points below are pixels of the photo itself, whatever size BoxView shows
        // it in.
        shown->setScale(1);
        const Image image = photograph(shown->parent(), {shown}, shown->box())->read();
        const Color wall = image.at(118, 315);
        // A pointer to member picks the channel. It must equal the largest of the three, so a tie
        // would pass.
        EXPECT_EQ(wall.*strongest, std::max({wall.r, wall.g, wall.b}));
        EXPECT_EQ(image.at(118, 90).a, 255) << "the heap";
        EXPECT_EQ(image.at(5, 5).a, 0) << "the room";
    }
}

TEST_F(PopcornTest, AnEmptySpoonFillsNoCarton) {
    ASSERT_TRUE(switchOn(1));
    ASSERT_TRUE(chooseBox(1));
    ASSERT_TRUE(play("down 256,380 \n move 230,310 \n move 734,382 \n move 740,382 \n up \n wait 0.5"));
    EXPECT_EQ(findNode<BoxView>(), nullptr);
    EXPECT_TRUE(play("until \"Indication Hand.png\" 2"));
}

TEST_F(PopcornTest, TheMachineFallsSilentWithItsView) {
    ASSERT_TRUE(switchOn(1));
    ASSERT_TRUE(play("wait 2"));
    // Shows that a loop really is playing; without it the next check would also pass on a machine
    // that never made a sound.
    ASSERT_FALSE(play("expect-no-loops"));
    EXPECT_TRUE(play("open BoxView \n wait 0.1 \n expect-no-loops"));
}

TEST_F(PopcornTest, AMissingOrDamagedPhotoLeavesACartonToPack) {
    // The missing photo has to be tried first, because the damaged one stays on the disk. The
    // stream is a temporary that closes at the end of its statement, so the text is written before
    // BoxView opens.
    for (const bool isDamaged : {false, true}) {
        SCOPED_TRACE(isDamaged);
        if (isDamaged) std::ofstream(photoPath()) << "not a picture";
        ASSERT_TRUE(play("open BoxView \n until \"PV_PopcornBox_1.png\" 2"));
        EXPECT_TRUE(packTreat());
    }
}

TEST_F(PopcornTest, EveryTrayOpensOnItsFirstPageAlone) {
    ASSERT_TRUE(play("open BoxView"));
    ASSERT_TRUE(packTreat());
    // LV_box_5_2.png belongs to the second page and LV_box_2_2.png to the first, so each is looked
    // for on both sides of the turn.
    EXPECT_EQ(findInView("LV_box_5_2.png"), nullptr);
    ASSERT_TRUE(play("tap \"CommonPanel_Next.png\" \n wait 0.6"));
    EXPECT_EQ(findInView("LV_box_2_2.png"), nullptr);
    EXPECT_NE(findInView("LV_box_5_2.png"), nullptr);

    ASSERT_TRUE(play("tap \"CommonPanel_Previous.png\" \n wait 0.6"));
    ASSERT_TRUE(goOnToBows());
    ASSERT_TRUE(play(R"(tap "CommonPanel_Next.png"
                        wait 0.6
                        tap "LV_bow_5.png"
                        wait 1.2
                        tap "Common_next.png"
                        wait 1.8)"));
    EXPECT_NE(findInView("LV_clip_Art_1.png"), nullptr);
    EXPECT_EQ(findInView("LV_clip_Art_5.png"), nullptr);
}

TEST_F(PopcornTest, ALateRewardUnlocksTheStepThatAskedForIt) {
    ASSERT_TRUE(play("open BoxView"));
    ASSERT_TRUE(packTreat());
    // The host grants a video at once, so the reward is taken back before the tray has seen it.
    ASSERT_TRUE(play("down \"LV_box_4_1.png\" \n up \n expect Tool_Sub_PopupcornDeco_2_3 true"));
    keys::Tool_Sub_PopupcornDeco(2, 3).set(false);
    ASSERT_TRUE(goOnToBows());
    ASSERT_FALSE(keys::Tool_Sub_PopupcornDeco(2, 7).get());

    ASSERT_TRUE(play("set Tool_Sub_PopupcornDeco_2_3 true \n wait 0.2"));
    // The reward for (2, 3) arrives when the bows are already showing. It must open (2, 7) as
    // well, but not (4, 3), which belongs to another step, and an ad icon must still be in view.
    EXPECT_TRUE(keys::Tool_Sub_PopupcornDeco(2, 7).get());
    EXPECT_FALSE(keys::Tool_Sub_PopupcornDeco(4, 3).get());
    EXPECT_NE(findInView("CMN_AdIconPanel.png"), nullptr);
}

TEST_F(PopcornTest, BurstsLeaveNothingBehind) {
    ASSERT_TRUE(play("open BoxView"));
    ASSERT_TRUE(packTreat());
    ASSERT_TRUE(play("tap \"LV_box_1_1.png\" \n wait 3"));
    // Counted 3 seconds after the first tap, when its burst has gone, so that it is a fair base.
    // The ASSERT_GT below proves that the next two taps do add nodes; otherwise equal counts at
    // the end would say nothing.
    const std::size_t nodes = playtest::nodesOnStage().size();
    ASSERT_TRUE(play("tap \"LV_box_2_1.png\" \n tap \"LV_box_3_1.png\" \n wait 0.1"));
    ASSERT_GT(playtest::nodesOnStage().size(), nodes);
    ASSERT_TRUE(play("wait 3"));
    EXPECT_EQ(playtest::nodesOnStage().size(), nodes);
}

TEST_F(PopcornTest, TheLidHintShowsEvenIfTheTreatWasPackedWhileTheHandWasHidden) {
    // The hand must be hidden at this very moment. If its timing changes, the script fails here
    // instead of quietly trying the ordinary case.
    ASSERT_TRUE(play("open BoxView \n wait 2.2 \n absent \"Common_Indication_Hand.png\" 0"));
    ASSERT_TRUE(play(R"(drag 155,420 556,465 0.3
                        wait 2.2
                        tap "LV_box_1_1.png"
                        wait 1.2
                        tap "Common_next.png")"));
    EXPECT_TRUE(play("until \"Common_Indication_Hand.png\" 1.5"));
}

TEST_F(PopcornTest, TheGiftBoxPointsAtEachNextButtonAndAtTheDoneButtonUntilTheyArePressed) {
    const auto isHandAt = [](std::string_view button) {
        return pointsFromBeside("Indication Hand.png", button);
    };
    ASSERT_TRUE(play("open BoxView"));
    ASSERT_TRUE(packTreat());
    ASSERT_TRUE(play("tap \"LV_box_1_1.png\" \n wait 1.2"));
    EXPECT_TRUE(isHandAt("Common_next.png"));
    // Looks a tenth of a second after the press, before the next step can bring its own hand, so a
    // hand still seen would be the old one.
    ASSERT_TRUE(play("tap \"Common_next.png\" \n wait 0.1 \n absent \"Indication Hand.png\" 0"));
    ASSERT_TRUE(play("wait 1.7 \n repeat 4 hold 389,643 0.7 \n wait 1"));
    EXPECT_TRUE(isHandAt("Common_next.png"));

    ASSERT_TRUE(play(R"(tap "Common_next.png"
                        wait 1.8
                        tap "LV_bow_1.png"
                        wait 1.2
                        tap "Common_next.png"
                        wait 1.8
                        tap "LV_clip_Art_1.png"
                        wait 1.2
                        tap "Common_next.png"
                        wait 2)"));
    EXPECT_TRUE(isHandAt("PlayareaDoneBTN.png"));
    // The last button has no step after it to move the hand on, so the press itself must make it
    // go.
    EXPECT_TRUE(play("tap \"PlayareaDoneBTN.png\" \n absent \"Indication Hand.png\" 0.5"));
}

}  // namespace
}  // namespace wembleton
