// What the cotton candy's plays do not try: its hints as they really show, slips and stray touches.

#include <gmock/gmock.h>

#include <algorithm>

#include "levels/snowcone_cottoncandy/choices.h"
#include "levels/snowcone_cottoncandy/floss_spinning.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using playtest::findInView;
using testing::ElementsAre;

constexpr const char* kHand = "Indication Hand.png";
// These scripts are stretches of one path. kOnToTheSticks goes on from the end of this one and
// kOnToTheStirring from the end of that, so they must be played in this order. Changing a wait
// here shifts what the later ones find.
constexpr const char* kToTheJars = R"(open Phase1_Part1
    wait 1.8
    tap 210,512
    wait 2.3
    tap "ph2_Machine1_butn.png"
    wait 1.9)";
constexpr const char* kOnToTheSticks = R"(tap 275,833
    wait 2.6
    drag 335,887 454,705 0.5
    wait 3
    tap "Common_next.png"
    wait 2.1)";
/// Into the decorations, as far as a tap on the first candy.
constexpr const char* kToTheCandies = R"(set IsGreatJobShow false
    open Phase1_Part2
    wait 1
    tap 693,960
    wait 1
    tap "ph2_part6_DecorationPanel4_1.png")";
// Stick 3 is tapped after stick 1 and replaces it, which the test of the layers reads back.
constexpr const char* kOnToTheStirring = R"(tap "Ph1_Part1_StickThumb_1.png"
    tap "Ph1_Part1_StickThumb_3.png"
    tap "Common_next.png"
    wait 2.1)";

class CottonCandyTest : public GameTest {
protected:
    // The coordinates in the scripts are meant for this size. A test that wants another must quit
    // the game and set the size before it plays again.
    void SetUp() override { options.size = {768, 1024}; }

    /// Waits for the hand, and then does what it does.
    testing::AssertionResult followHint() {
        // Returns the failure instead of asserting, so that callers can use the result in an
        // expression of their own. The hand is awaited twice because a sliding one may be between
        // two strokes when the 1.3 seconds are over.
        if (auto shown = play(format("until \"%s\" 4 \n wait 1.3", kHand)); !shown) return shown;
        if (auto shown = play(format("until \"%s\" 1", kHand)); !shown) return shown;
        const Node* hand = findInView(kHand);
        // A hand with this anchor points at one spot, so its own position is the place to tap.
        if (hand->anchor() == Vec2(0, 1)) return play(format("tap %f,%f", hand->x(), hand->y()));

        // A sliding hand hides at the end of its stroke and jumps back. Its fingertip is 50 to the left.
        Vec2 end;
        // Steps about a frame at a time, so end is left with the last place seen before the hand
        // hid.
        while (hand->isVisible()) {
            end = hand->position();
            if (auto stepped = play("wait 0.016"); !stepped) return stepped;
        }
        // The hand has jumped back by now, so its present position is the start of the stroke and
        // end is the target. With the hand at 385 and the end at 504, the drag goes from 335 to
        // 454.
        return play(format("drag %f,%f %f,%f 0.5", hand->x() - 50, hand->y(), end.x - 50, end.y));
    }

    /// The items of a panel, on any page, that carry the video badge.
    static std::vector<int> lockedItems(const char* pictures, int count) {
        std::vector<int> locked;
        // The items form the outer loop, so the numbers come out in rising order however the nodes
        // are arranged.
        for (int item = 1; item <= count; ++item) {
            for (Node* node : playtest::nodesOnStage()) {
                const auto* sprite = dynamic_cast<Sprite*>(node);
                if (!sprite || sprite->pictureName() != numbered(pictures, item)) continue;
                const Node* badge = node->childByTag(kVideoBadgeTag);
                // A badge that is there but hidden counts as unlocked.
                if (badge && badge->isVisible()) locked.push_back(item);
            }
        }
        return locked;
    }

    /// Pages through the open panel. The last item of its first page is tapped once more, for its video.
    void takeEveryItem(const char* pictures, const char* worn, int count, int perPage) {
        for (int item = 1; item <= count; ++item) {
            const std::string tap = format("tap \"%s\" \n", numbered(pictures, item).c_str());
            // This item is a locked one in each panel used here. Its first tap goes to the video
            // and the tap below then takes it. Locked items on later pages get a single tap, so
            // the one video has to open the whole panel.
            if (item == perPage) {
                ASSERT_TRUE(play(tap + "wait 1"));
            }
            // Measured before the tap, so the selection mark is compared with the place where the
            // item was touched.
            const Vec2 place = playtest::boxOnCanvas(*findInView(numbered(pictures, item))).center();
            ASSERT_TRUE(play(tap));
            EXPECT_NEAR(playtest::boxOnCanvas(*findInView("CommonSelectedItem.png")).center().x, place.x, 1);
            // Null for panels whose items are not worn as soon as they are tapped.
            if (worn) {
                EXPECT_NE(findInView(numbered(worn, item)), nullptr) << item;
            }
            // With 5 to a page this comes after items 5, 10 and 15. The wait lets the page arrive
            // before the next item is looked for.
            if (item % perPage == 0) {
                ASSERT_TRUE(play("tap \"CommonPanel_Next.png\" \n wait 0.6"));
            }
        }
    }

    static std::vector<int> flossOpacities() {
        std::vector<int> opacities;
        for (const Sprite* layer : findNode<FlossStick>()->layers()) opacities.push_back(layer->opacity());
        return opacities;
    }
};

TEST_F(CottonCandyTest, AChildWhoOnlyCopiesTheHandWindsAllThreeLayers) {
    // Both machines on both screen shapes: the hand has to lead to the right places on the tall
    // screen as well.
    const struct {
        Size screen;
        const char* machine;
    } cases[] = {{{768, 1024}, "210,512"},
                 {{768, 1024}, "558,512"},
                 {{720, 1600}, "210,512"},
                 {{720, 1600}, "558,512"}};
    for (const auto& [screen, machine] : cases) {
        SCOPED_TRACE(format("%.0f high, machine at %s", screen.height, machine));
        // The old run has to end first, so that the next play starts the game with the new size.
        quit();
        options.size = screen;
        ASSERT_TRUE(
            play(format("set IsGreatJobShow false \n open Phase1_Part1 \n wait 1.8 \n tap %s", machine)));
        // Ends once the screen has gone, or after 40 gestures if the hints lead nowhere.
        for (int gesture = 0; gesture < 40 && findNode<Phase1_Part1>(); ++gesture) {
            // The next button is tried first, and the hand is followed only while there is none.
            ASSERT_TRUE(findInView("Common_next.png") ? play("tap \"Common_next.png\"") : followHint());
            ASSERT_TRUE(play("wait 3"));
        }
        EXPECT_TRUE(play("until Phase1_Part2 0"));
    }
}

TEST_F(CottonCandyTest, OnlyOnePlainTapInsideTheWindowOpensAJar) {
    ASSERT_TRUE(play(kToTheJars));
    // The first two taps fall left and right of the jars that open elsewhere in these tests. The
    // drag covers only 15 points, across the very place where a plain tap opens a jar.
    for (const char* slip : {"tap 100,713", "tap 690,833", "drag 260,833 275,833 0.3"}) {
        ASSERT_TRUE(play(slip));
        EXPECT_EQ(findInView("ph1_panel_Open.png"), nullptr) << slip;
    }
    // With the jar at 461,833 chosen, a tap on another one must not replace it.
    ASSERT_TRUE(play("tap 461,833 \n wait 2.5 \n tap 275,713"));
    // Jars are counted from 0 here, so 2 is the third.
    EXPECT_EQ(var_ph1_SelectedCotton[1], 2);
}

TEST_F(CottonCandyTest, ATouchOnTheControlPanelLeavesTheJarUnderItAlone) {
    ASSERT_TRUE(play(kToTheJars));
    // Two moves to the left would scroll the shelf if it received the touch. The finger then
    // returns to 150,950 before lifting, so that the press still counts and opens the exit popup.
    ASSERT_TRUE(play("down 150,950 \n move 130,950 \n move 115,950"));
    EXPECT_EQ(findNode<SugarShelf>()->percent(), 0);
    ASSERT_TRUE(play("move 150,950 \n up \n until ExitPopup 1"));
    EXPECT_EQ(findInView("ph1_panel_Open.png"), nullptr);
}

TEST_F(CottonCandyTest, ASpoonTakenEarlyEndsItsHintAndComesBackWithItAfterAMiss) {
    ASSERT_TRUE(play(kToTheJars));
    // 2.05 seconds is less than the 2.6 that kOnToTheSticks allows before it takes the spoon, so
    // the hint is cut off early.
    ASSERT_TRUE(play("tap 275,833 \n wait 2.05 \n down 335,887 \n move 300,700 \n wait 1"));
    EXPECT_EQ(findInView(kHand), nullptr);
    // Let go at 300,700 and not at 454,705, where the spoon belongs: nothing is finished even
    // after four seconds, and the hint must be there to follow again.
    ASSERT_TRUE(play("up \n wait 4"));
    EXPECT_EQ(findInView("Common_next.png"), nullptr);
    ASSERT_TRUE(followHint());
    EXPECT_TRUE(play("until \"Common_next.png\" 3"));
}

TEST_F(CottonCandyTest, ALayerGrowsOnlyOverTheBowlAndStopsWhenItIsFull) {
    ASSERT_TRUE(play(kToTheJars));
    ASSERT_TRUE(play(kOnToTheSticks));
    ASSERT_TRUE(play(kOnToTheStirring));
    EXPECT_EQ(var_ph1_SelectedStick, 3);

    ASSERT_TRUE(play("down 590,600"));
    // At y 200 the stick is off the bowl, so ten moves add nothing.
    wiggle(400, 200, 10);
    EXPECT_THAT(flossOpacities(), ElementsAre(0, 0, 0));
    // 50 moves over the bowl give an opacity of 250, which is 5 for each.
    wiggle(400, 600, 50);
    EXPECT_THAT(flossOpacities(), ElementsAre(250, 0, 0));
    EXPECT_EQ(findInView("Common_next.png"), nullptr);

    // The layer is declared finished by the next move, although that one is off the bowl.
    wiggle(400, 200, 1);
    EXPECT_NE(findInView("Common_next.png"), nullptr);
    // At 5 a move these would add far more than the layer can take. It stays at 255, and the
    // surplus does not run over into the next layer.
    wiggle(400, 600, 60);
    ASSERT_TRUE(play("up \n rub 400,600 300,600 60"));
    EXPECT_THAT(flossOpacities(), ElementsAre(255, 0, 0));
}

// The hand waits for the finger to let the stick go, and comes back when a finished layer is stirred on.
TEST_F(CottonCandyTest, AFinishedLayerGetsTheHandOnTheNextButtonOnceTheStickIsLetGo) {
    ASSERT_TRUE(play("set IsGreatJobShow false"));
    ASSERT_TRUE(play(kToTheJars));
    ASSERT_TRUE(play(kOnToTheSticks));
    ASSERT_TRUE(play(kOnToTheStirring));
    ASSERT_TRUE(play("down 590,600"));
    // 50 moves bring the opacity to 250 in the test above, so 52 are enough to finish the layer.
    wiggle(400, 600, 52);
    ASSERT_TRUE(play("until \"Common_next.png\" 0 \n wait 3"));
    EXPECT_EQ(findInView(kHand), nullptr) << "while the finger stirs";
    ASSERT_TRUE(play(format("up \n until \"%s\" 3", kHand)));
    EXPECT_TRUE(pointsFromBeside(kHand, "Common_next.png"));

    // Only a small wave, but the finger stays down for all three seconds, and no hand may show in
    // that time.
    ASSERT_TRUE(play("down 401,600 \n move 420,620 \n wait 3"));
    EXPECT_EQ(findInView(kHand), nullptr) << "while the stick is waved again";
    ASSERT_TRUE(play(format("up \n until \"%s\" 3", kHand)));
    EXPECT_TRUE(pointsFromBeside(kHand, "Common_next.png"));
}

// A candy moved while the bag is still to be chosen: the hand goes, and then leads back to the bags, as
// the next button is out of sight. The done button's hand shows beside it.
TEST_F(CottonCandyTest, ACandyMovedBeforeTheBagLeadsBackToTheBagsAndTheDoneButtonShowsItsHand) {
    ASSERT_TRUE(play(kToTheCandies));
    // 693,960 leads on to the next panel. The script ends with the finger still on the candy, so
    // the hand is looked for while the candy is held.
    ASSERT_TRUE(play(R"(drag 384,512 384,630 0.5
        tap 693,960
        wait 1
        absent "Common_next.png" 0
        down 384,630
        move 300,600
        wait 2.5)"));
    EXPECT_EQ(findInView(kHand), nullptr);
    ASSERT_TRUE(play(format("up \n until \"%s\" 3", kHand)));
    EXPECT_TRUE(pointsAt(kHand, "ph1_part2_panelitem_3_1.png"));

    // Takes a bag, goes on to the bows and takes one of those. Both are needed before the done
    // button gets its hand.
    ASSERT_TRUE(play(format(R"(tap "ph1_part2_panelitem_3_1.png"
        tap 693,960
        wait 1
        tap "ph1_part2_panelitem_4_1.png"
        until "%s" 3)",
                            kHand)));
    EXPECT_TRUE(pointsFromBeside(kHand, "PlayareaDoneBTN.png"));
}

TEST_F(CottonCandyTest, EveryFlavourCanBeSpun) {
    // Starts afresh for each jar. Jars 1 to 3 are reached without scrolling; the strokes are
    // numbered from 3, so jar 8 needs five of them, 3 to 7.
    for (int jar = 1; jar <= 8; ++jar) {
        SCOPED_TRACE(jar);
        ASSERT_TRUE(play(kToTheJars));
        // Each stroke brings the next jar to the middle; the last ones stop short of it.
        for (int stroke = 3; stroke < jar; ++stroke)
            ASSERT_TRUE(play("down 500,700 \n move 480,700 \n move 314,700 \n wait 0.3 \n up"));
        // Looked up after the strokes, as they decide where the jar stands.
        const Rect label = playtest::boxOnCanvas(*findInView(numbered("ph2_IconScroll_%d.png", jar)));
        // A label centred at 90 would be tapped at 120 instead: the test of the slips shows that a
        // tap at x 100 opens nothing.
        ASSERT_TRUE(
            play(format("tap %f,%f \n wait 2.6", std::max(label.center().x, 120.0f), label.center().y)));
        EXPECT_EQ(var_ph1_SelectedCotton[1], jar - 1);
        ASSERT_TRUE(followHint());
        ASSERT_TRUE(play(format("until \"ph1_part1_FlavourAni_%d_1.png\" 3", jar)));
    }
    // Asked once at the end, so that it covers the pictures of all eight flavours.
    EXPECT_THAT(missingFiles(), testing::IsEmpty());
}

TEST_F(CottonCandyTest, EveryStickCanBeChosenAndFiveCostAVideo) {
    ASSERT_TRUE(play(kToTheJars));
    ASSERT_TRUE(play(kOnToTheSticks));
    // Has to be read before the items are taken, because the video watched there opens the locked
    // ones.
    EXPECT_THAT(lockedItems("Ph1_Part1_StickThumb_%d.png", 15), ElementsAre(5, 10, 13, 14, 15));
    takeEveryItem("Ph1_Part1_StickThumb_%d.png", "Ph1_Part1_StickUse_%d.png", 15, 5);
    EXPECT_EQ(var_ph1_SelectedStick, 15);
    EXPECT_THAT(missingFiles(), testing::IsEmpty());
}

TEST_F(CottonCandyTest, EveryDecorationCanBeTakenAndEachPanelHasItsOwnVideo) {
    const struct {
        const char* item;
        const char* worn;
        std::vector<int> locked;
    } panels[] = {
        {"ph2_part6_DecorationPanel3_%d.png", nullptr, {4, 7, 8}},
        {"ph2_part6_DecorationPanel4_%d.png", nullptr, {4, 7, 8}},
        {"ph1_part2_panelitem_3_%d.png", "ph1_part2_Useitem_3_%d.png", {4, 8, 11, 12}},
        {"ph1_part2_panelitem_4_%d.png", "ph1_part2_Useitem_4_%d.png", {4, 8, 11, 12}},
    };
    ASSERT_TRUE(play("set IsGreatJobShow false \n open Phase1_Part2 \n wait 1"));
    for (const auto& [item, worn, locked] : panels) {
        SCOPED_TRACE(item);
        // The last item of each panel is locked, so the last number in the list is also the
        // panel's item count, 8 or 12.
        EXPECT_EQ(lockedItems(item, locked.back()), locked);
        // Only the two panels with worn pictures must be used before going on, so worn doubles as
        // that flag: the next button is missing there until something is chosen.
        EXPECT_EQ(findInView("Common_next.png") == nullptr, worn != nullptr) << "a bag and a bow are a must";
        takeEveryItem(item, worn, locked.back(), 4);
        // Leads on to the next panel, and after the last one out of the level, which the check
        // below the loop waits for.
        ASSERT_TRUE(play("tap 693,960 \n wait 1"));
    }
    EXPECT_TRUE(play("until LevelCompleteScreen 2"));
    EXPECT_THAT(missingFiles(), testing::IsEmpty());
}

TEST_F(CottonCandyTest, TheFirstCandyComesWithAHandThatLeadsItOntoTheFlossUntilItIsTaken) {
    ASSERT_TRUE(play(kToTheCandies));
    std::vector<Vec2> places;
    // One look could not tell a sliding hand from a throbbing one. Of three places, one must lie
    // more than 50 from the first.
    for (int look = 0; look < 3; ++look) {
        ASSERT_TRUE(play(format("until \"%s\" 2 \n wait 0.3", kHand)));
        places.push_back(playtest::boxOnCanvas(*findInView(kHand)).center());
    }
    EXPECT_TRUE(std::ranges::any_of(places, [&](Vec2 place) { return distance(place, places[0]) > 50; }))
        << "the hand slides, rather than throbbing in place";

    // Moves the candy up by 118, just as the hand suggests. From then on neither this candy nor a
    // second one may bring the hand back.
    ASSERT_TRUE(play("drag 384,512 384,630 0.5 \n wait 1.5"));
    EXPECT_EQ(findInView(kHand), nullptr);
    ASSERT_TRUE(play("tap \"ph2_part6_DecorationPanel4_2.png\" \n wait 1.5"));
    EXPECT_EQ(findInView(kHand), nullptr) << "once is enough";
}

TEST_F(CottonCandyTest, SprinklesShowOnlyOnTheFlossRightUpToItsTop) {
    // Takes a new screenshot and reads a row of 25 pixels, from x - 12 to x + 12. Image rows count
    // from the top and the game's y from the bottom, so in a shot 1024 high y 850 is row 174.
    const auto pixelsAround = [this](int x, int y) {
        const Image shot = run().screenshot();
        std::vector<Color> pixels;
        for (int dx = -12; dx <= 12; ++dx) pixels.push_back(shot.at(x + dx, shot.height - y));
        return pixels;
    };
    ASSERT_TRUE(play("open Phase1_Part2 \n wait 1 \n tap \"ph2_part6_DecorationPanel3_1.png\""));
    // Both places are read before the first tap, so that each is compared with its own earlier
    // look.
    const auto air = pixelsAround(250, 900);
    const auto floss = pixelsAround(384, 850);

    ASSERT_TRUE(play("tap 250,900 \n tap 384,850"));
    // In the air every pixel must be as it was, while on the floss one changed pixel is enough.
    EXPECT_TRUE(pixelsAround(250, 900) == air);
    EXPECT_FALSE(pixelsAround(384, 850) == floss);
}

}  // namespace
}  // namespace wembleton
