// What the cupcake plays cannot see: taps at the wrong moment, dropped lines and the photos' pixels.

#include <algorithm>

#include "engine/render/render_texture.h"
#include "engine/storage/files.h"
#include "framework/photo_slots.h"
#include "levels/popcorn_coffee_cupcake/gift_box/gift_box.h"
#include "levels/popcorn_coffee_cupcake/treat_globals.h"
#include "levels/shared/photo.h"
#include "screens/praise_popup.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using playtest::findInView;

// The helpers build on one another: bake() runs fillMolds(), which runs mixBatter(), which opens
// the view. A test that calls one of them therefore starts a new visit, even when a view is
// already open. decorate() opens nothing and goes on from where bake() or the last Next left off.
class CupcakeTest : public GameTest {
protected:
    ::testing::AssertionResult mixBatter() {
        // The waits between the drags have to outlast each pour, because a drop locks the input
        // and a drag made meanwhile would go unheard.
        return play(R"(open CupCakeView
                       wait 4.8
                       drag 745,351 401,615 0.2
                       wait 2.8
                       drag 745,351 401,615 0.2
                       wait 1.8
                       drag 745,351 401,615 0.2
                       wait 2.3
                       drag 745,351 401,615 0.2
                       repeat 2 hold 399,562 0.6
                       wait 0.6
                       drag 745,351 401,615 0.2
                       rub 411,516 511,516 520
                       wait 2.8)");
    }
    /// Ends at the tap that fills the second mold.
    ::testing::AssertionResult fillMolds() {
        // The failed result is handed up as it is, so the calling test reports the script's own
        // message.
        if (auto mixed = mixBatter(); !mixed) return mixed;
        // The molds go in left, then right, and are filled right, then left. No wait follows the
        // last tap, so a caller can look at the moments just after it and has to add its own wait
        // before using the oven.
        return play(R"(drag "Cupcake_PanelCup_2.png" 351,387 0.2
                       wait 0.6
                       drag "Cupcake_PanelCup_3.png" 588,387 0.2
                       wait 2.1
                       drag 699,564 592,389 0.4
                       wait 0.3
                       tap "Cupcake_Injection_0.png"
                       wait 1.6
                       drag 699,564 346,387 0.4
                       wait 0.3
                       tap "Cupcake_Injection_0.png")");
    }
    /// Ends at the tap that takes the tray out.
    ::testing::AssertionResult bake() {
        if (auto filled = fillMolds(); !filled) return filled;
        // The point 263,709 is pressed twice, first to open the oven and last to take the tray
        // out. Callers count their seconds from that last tap.
        return play(R"(wait 3.6
                       hold 263,709 1.1
                       hold 422,220 1.1
                       hold 340,707 1.1
                       hold 182,500 0.6
                       hold 602,500 6.1
                       hold 602,500 0.6
                       hold 182,500 1.1
                       tap 263,709)");
    }
    /// Takes the first item of the panel that is about to come over both cupcakes.
    ::testing::AssertionResult decorate(float height) {
        // The first stroke crosses the left cupcake at x 373 and ends on the right one at 609; the
        // second goes to the right one alone. The leading wait gives the panel time to arrive, so
        // this can follow straight after bake() or a tap on Next.
        return play(
            format("wait 3 \n path 40,671 373,%f 609,%f 1 \n wait 0.6 \n path 40,671 609,%f 0.5 \n wait 0.6",
                   height, height, height));
    }
    /// Bakes, then decorates with each of the four panels and goes on with Next.
    ::testing::AssertionResult decorateAll() {
        if (auto baked = bake(); !baked) return baked;
        for (const float height : kPanelHeights) {
            if (auto decorated = decorate(height); !decorated) return decorated;
            // The fourth Next ends the decorating, so this returns before the ending buttons have
            // risen and callers wait for them.
            if (auto next = play("tap \"inner_next.png\""); !next) return next;
        }
        return ::testing::AssertionSuccess();
    }
    /// Where each panel's item is laid on the cupcakes: the later panels' items sit lower.
    static constexpr float kPanelHeights[] = {408, 408, 358, 358};
};

TEST_F(CupcakeTest, AVisitThatEndsDuringALineOrAStrokeDoesNotMuteTheNext) {
    ASSERT_TRUE(play("open CupCakeView \n wait 1.5"));
    // Set by hand to stand for a visit cut off in the middle of a stroke. mixBatter() then opens
    // the view anew, and its stirring must still be heard in full.
    isRubbed = true;
    ASSERT_TRUE(mixBatter());
    // Once for each opening of the view, though the first visit ended after 1.5 seconds.
    EXPECT_EQ(timesPlayed("let's make some delicious cup cakes.mp3"), 2);
    EXPECT_EQ(timesPlayed("Stir in.mp3"), 9);
}

TEST_F(CupcakeTest, TheBagIsIgnoredOnceBothMoldsAreFull) {
    ASSERT_TRUE(fillMolds());
    const Node* bag = findInView("Cupcake_Injection_0.png");
    // With the input still locked, any tap would be silent and the test would prove nothing about
    // the bag.
    ASSERT_TRUE(run().waitUntil([] { return input().isEnabled(); }, 2));
    // Filling the molds has already made this sound, so the count is compared with its value here
    // and not with zero.
    const long taps = timesPlayed("Tap Button.mp3");
    ASSERT_TRUE(play("down 765,564"));
    ASSERT_TRUE(playtest::boxOnCanvas(*bag).contains({765, 564})) << "it has left too soon for this test";
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), taps);
}

TEST_F(CupcakeTest, ATallScreenShowsNothingThatHasLeftOrIsStillToCome) {
    options.size = {720, 1680};
    ASSERT_TRUE(fillMolds());
    EXPECT_EQ(findInView("Cupcake_PanelCup_1.png"), nullptr);
    ASSERT_TRUE(play("wait 3.6"));
    EXPECT_EQ(findInView("Cupcake_CakeBaking_1.png"), nullptr);

    // While the door is shut, only the open button answers.
    const long taps = timesPlayed("Tap Button.mp3");
    // The last three points are ones that bake() holds after opening the oven. The open button at
    // 263,709 is left out, as it would answer.
    ASSERT_TRUE(play("tap 422,-380 \n tap 340,707 \n tap 182,500 \n tap 602,500"));
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), taps);
}

TEST_F(CupcakeTest, TheTrayIsTakenOutOnce) {
    ASSERT_TRUE(bake());
    ASSERT_TRUE(play("wait 1.05 \n tap 263,709 \n wait 3"));
    // bake() accounts for both sounds, one from its first hold and one from its last tap. A third
    // would mean that the tap 1.05 seconds later was taken as well.
    EXPECT_EQ(timesPlayed("Oven open.mp3"), 2);
    EXPECT_NE(findInView("Cupcake_CakeBaking_5.png"), nullptr);
}

TEST_F(CupcakeTest, ALineWithinTwoSecondsOfAnotherIsDropped) {
    ASSERT_TRUE(bake());
    ASSERT_TRUE(play("wait 3"));
    // They are asked for at 0, 1.4 and 2.4 seconds.
    EXPECT_EQ(timesPlayed("press the open button to take the cup cakes out.mp3"), 1);
    // Asked for 1.4 seconds after the first line, so it is dropped. The next comes 2.4 seconds
    // after the first and plays, although only 1 second after this one: a dropped line does not
    // start the two seconds again.
    EXPECT_EQ(timesPlayed("wow they look yumiiiii.mp3"), 0);
    EXPECT_EQ(timesPlayed("let's add some lovely toppings.mp3"), 1);
}

TEST_F(CupcakeTest, DecoratingNeverOpensThePraisePopup) {
    options.overrides = {"IsGreatJobShow=true", "GreateJobShowTime=0"};
    ASSERT_TRUE(bake());
    ASSERT_TRUE(play("wait 3 \n down 40,671 \n move 373,408 \n wait 1"));
    // Shows that the icing was really laid on; otherwise the absence of the popup would mean
    // nothing.
    ASSERT_EQ(timesPlayed("Icing cream Put.mp3"), 1);
    EXPECT_EQ(findNode<GreatJob>(), nullptr);
}

TEST_F(CupcakeTest, AfterASlipTheHandComesBackAndOnceAPlaceHasAMoldItStartsFromTheNextColour) {
    // Compares the two in world space, because the hand's position is relative to its parent while
    // the mold's center is in the mold's own space. Both pictures must be in view, and the hand
    // must have only just appeared, so call this right after an "until" for it.
    const auto handStartsAt = [](std::string_view picture) {
        const Node* hand = findInView("Common_Indication_Hand.png");
        const Node* mold = findInView(picture);
        const Vec2 start = hand->parent()->toWorld(hand->position());
        return (start - mold->toWorld(mold->size().center())).length() < 20;
    };
    ASSERT_TRUE(mixBatter());
    // The drop at 300,700 is far below the place at 351,387, so it counts as a slip and both
    // places stay empty.
    ASSERT_TRUE(play(R"(until "Common_Indication_Hand.png" 2
                        drag "Cupcake_PanelCup_2.png" 300,700 0.2
                        absent "Common_Indication_Hand.png" 0
                        until "Common_Indication_Hand.png" 1)"));
    EXPECT_TRUE(handStartsAt("Cupcake_PanelCup_1.png"));
    ASSERT_TRUE(play(
        "wait 0.5 \n drag \"Cupcake_PanelCup_1.png\" 351,387 0.2 \n until \"Common_Indication_Hand.png\" 1"));
    EXPECT_TRUE(handStartsAt("Cupcake_PanelCup_2.png"));
}

TEST_F(CupcakeTest, TheHandPointsAtTheNextButtonAndThenAtTheEndingButtons) {
    ASSERT_TRUE(bake());
    for (const float height : kPanelHeights) {
        ASSERT_TRUE(decorate(height));
        ASSERT_TRUE(play("until \"Common_Indication_Hand.png\" 1"));
        // The positions are compared without conversion, which works only while the hand and the
        // button share one coordinate space.
        EXPECT_EQ(findInView("Common_Indication_Hand.png")->position(),
                  findInView("inner_next.png")->position());
        // Tapping the hand's picture also checks that it lets the touch through to the button
        // beneath.
        ASSERT_TRUE(play("tap \"Common_Indication_Hand.png\""));
    }
    ASSERT_TRUE(play("until \"Common_Indication_Hand.png\" 3"));
    EXPECT_EQ(findInView("Common_Indication_Hand.png")->position(), findInView("img_eat.png")->position());
    ASSERT_TRUE(play("tap \"Common_Indication_Hand.png\" \n wait 1"));
    EXPECT_EQ(findInView("Common_Indication_Hand.png"), nullptr);
    ASSERT_TRUE(play("until \"Common_Indication_Hand.png\" 8"));
    EXPECT_EQ(findInView("Common_Indication_Hand.png")->position(), findInView("img_gift.png")->position());
    EXPECT_TRUE(play("tap \"Common_Indication_Hand.png\" \n until BoxView 2"));
}

TEST_F(CupcakeTest, CupcakesEatenWhileTheButtonsRiseGetNoHandOnEatingButOneOnTheGiftLater) {
    ASSERT_TRUE(decorateAll());
    // At 1.5 seconds the button can already be tapped, but the hand has not yet come to it.
    ASSERT_TRUE(play("wait 1.5 \n tap \"img_eat.png\" \n wait 1"));
    EXPECT_EQ(findInView("Common_Indication_Hand.png"), nullptr);
    ASSERT_TRUE(play("until \"Common_Indication_Hand.png\" 8"));
    EXPECT_EQ(findInView("Common_Indication_Hand.png")->position(), findInView("img_gift.png")->position());
}

TEST_F(CupcakeTest, EachCupcakeIsPhotographedWholeAndAlone) {
    ASSERT_TRUE(decorateAll());
    ASSERT_TRUE(play("wait 2.7"));

    // The color channel that must be strongest in each photo's mold. They differ, so swapped
    // photos would fail.
    const std::pair<int, std::uint8_t Color::*> molds[] = {{1, &Color::b}, {2, &Color::g}};
    for (const auto& [slot, strongest] : molds) {
        SCOPED_TRACE(slot);
        Sprite* photo = stencil(files().writablePath(photoName(slot)), {});
        // Stops here on a wrong size, since the pixels read below are at fixed places within 237
        // by 358.
        ASSERT_EQ(photo->size(), Size(237, 358));
        const Image image = photograph(nullptr, {photo}, photo->box())->read();
        const Color mold = image.at(118, 290);
        EXPECT_EQ(mold.*strongest, std::max({mold.r, mold.g, mold.b}));
        EXPECT_EQ(image.at(96, 36).a, 255) << "the topping";
        for (int y = 0; y < 100; ++y) {
            // The top left corner, 60 by 100 pixels, must be fully transparent. ASSERT ends the
            // test at the first bad pixel instead of reporting thousands.
            for (int x = 0; x < 60; ++x) ASSERT_EQ(image.at(x, y).a, 0) << "the room or a sparkle";
        }
    }

    // After eating, the gift waits eight seconds.
    ASSERT_TRUE(play("tap \"img_eat.png\" \n wait 2 \n tap \"img_gift.png\" \n wait 6 \n absent BoxView 0"));
    ASSERT_TRUE(play("tap \"img_gift.png\" \n until BoxView 1.2 \n wait 1.2"));
    EXPECT_NE(findInView(files().writablePath(photoName(kCupcakePhotoSlot))), nullptr);
}

TEST_F(CupcakeTest, TheExitButtonStepsAsideForACarryOrAPourAndIsDeafOnceTheCupcakesAreDone) {
    const auto isExitShown = [] { return findInView("level_btn.png") != nullptr; };
    ASSERT_TRUE(play("open CupCakeView \n wait 4.8 \n down 745,351 \n move 700,400"));
    EXPECT_FALSE(isExitShown()) << "carried";
    ASSERT_TRUE(play("up"));
    EXPECT_TRUE(isExitShown()) << "gone home";
    ASSERT_TRUE(play("wait 1 \n down 745,351 \n move 600,500"));
    ASSERT_FALSE(isExitShown());
    // The drop locks the input, so that the lifting goes unheard.
    ASSERT_TRUE(play("move 401,615 \n expect-sound \"Flour Pour in Bowl.mp3\" \n up \n wait 1.9"));
    EXPECT_FALSE(isExitShown()) << "pouring";
    ASSERT_TRUE(play("wait 0.2"));
    EXPECT_TRUE(isExitShown()) << "poured";

    // Opens the view afresh, so the half-mixed bowl from above does not matter.
    ASSERT_TRUE(decorateAll());
    const long taps = timesPlayed("Other button.mp3");
    ASSERT_TRUE(play("wait 2.5 \n tap \"level_btn.png\" \n wait 1 \n absent ExitPopup 0"));
    EXPECT_EQ(timesPlayed("Other button.mp3"), taps);
}

TEST_F(CupcakeTest, WithoutItsPhotoTheGiftBoxPacksAPlainCake) {
    ASSERT_TRUE(play("open CupCakeView \n wait 0.1"));
    // Goes straight to the box after 0.1 seconds, before any cupcake could be made and
    // photographed.
    director().replace(createScene<BoxView>());
    // The drag names the plain cake's picture, so it can succeed only if that picture is there in
    // place of the photo.
    ASSERT_TRUE(play("wait 1.7 \n drag \"Cupcake_CakeBaking_5.png\" 556,350 0.3"));
    EXPECT_TRUE(play("until \"CommonPanel.png\" 2"));
}

}  // namespace
}  // namespace wembleton
