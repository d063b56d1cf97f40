/*
 * Runs hint animations on a stage whose time moves only through waits and steps, and judges them
 * by what a child could see. Both hint nodes hang under one scene, so a single walk of its tree
 * finds whatever either of them shows. The cases check when a hint appears, where its hand is at a
 * given second, and that hiding ends it. Touches go in through the shared input and count after
 * the next step.
 */
#include "framework/hints/hint_animation.h"
#include "framework/hints/master_hint_animation.h"
#include "framework_fixture.h"

namespace wembleton {
namespace {

class HintsTest : public FrameworkTest {
protected:
    /// What a child can see of the hints.
    std::vector<Node*> inSight() const {
        std::vector<Node*> seen;
        // A node with an empty caption is left out even while it shows, so plain containers do not
        // add to the counts.
        scene->forEachInTree([&](Node& node) {
            const bool shows = node.isShown() && node.opacity() > 0 && !isParked(&node);
            if (shows && !node.caption().empty()) seen.push_back(&node);
        });
        return seen;
    }

    HintAnimation* hint = scene->add<HintAnimation>();
    MasterHintAnimation* master = scene->add<MasterHintAnimation>();
};

TEST_F(HintsTest, EachWaitsShowsHidesAndCanShowAgain) {
    const Vec2 a{100, 100};
    const Vec2 b{300, 100};
    // The map sorts by name, so the hints run in alphabetical order and each must cope with
    // whatever the one before left behind.
    const std::map<std::string, Callback> hints = {
        {"tap", [&] { hint->ShowTapHintHand(a, 0, 1); }},
        {"one way", [&] { hint->OneWayHintAnimation(1, a, b, 3, 1); }},
        {"two ways", [&] { hint->TwoWayHintAnimation(1, a, b, 3, 1); }},
        {"directional", [&] { hint->DirectionalHandHint(1, a, b, 3, 1); }},
        {"path",
         [&] {
             hint->MultiPointHintAnimation(1, {a, b}, 3, 1);
         }},
        {"blink", [&] { hint->BlinkHint(a, 1, 3); }},
        {"ring", [&] { hint->RoundHint(a, 1); }},
        {"tapping arrow", [&] { hint->ShowTapHintArrow(a, 0, 1); }},
        {"arrow", [&] { hint->ShowArrowHint(a, 0, 1, HintAnimation::Direction::Up); }},
        {"master tap", [&] { master->ShowHandTappedHint(1, a); }},
        {"master drag", [&] { master->ShowHandHint(1, a, b); }},
        {"master two ways", [&] { master->ShowTwoWaysHandHint(1, a, b); }},
        {"master ring", [&] { master->ShowRoundHint(a, 1); }},
        {"master arrow", [&] { master->ShowArrowHint(a, 1); }},
    };
    for (const auto& [name, show] : hints) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(name);
            show();
            // 0.9 s is just short of the one-second delay and 1.4 s is past it, so a hint that
            // ignores its delay fails here.
            wait(0.9f);
            EXPECT_TRUE(inSight().empty());
            wait(0.5f);
            EXPECT_EQ(inSight().size(), 1u);
            // By now a sliding hand is out of sight between two rounds, and must not stay so.
            wait(0.7f);
            // Both are hidden whichever was shown, so hiding an idle hint must do no harm. The two
            // seconds after it would reveal a hint that starts itself again.
            hint->HideHint();
            master->HideHint();
            wait(2);
            EXPECT_TRUE(inSight().empty());
        }
    }
}

TEST_F(HintsTest, TheSlidingHandGoesAfterItsRoundsUnlessTheyAreEndless) {
    hint->OneWayHintAnimation(0, {100, 100}, {300, 100}, 3, 1);
    wait(2.9f);
    // x = 250 is three quarters of the way from 100 to 300. `at` throws when nothing is in sight,
    // so the test fails instead of reading past the end.
    EXPECT_THAT(inSight().at(0)->position(), IsAt(250, 100));
    wait(0.8f);
    EXPECT_TRUE(inSight().empty());

    hint->OneWayHintAnimation(0, {100, 100}, {300, 100}, HintAnimation::kForever, 1);
    wait(60.5f);
    EXPECT_EQ(inSight().size(), 1u);
}

TEST_F(HintsTest, TheMasterHandWalksAPathAt200PointsASecond) {
    master->ShowHandHint({{0, 0}, {200, 0}, {200, 400}});
    for (int round = 0; round < 2; ++round) {
        wait(2.2f);
        // The path is 200 + 400 = 600 points, or 3 s of walking. At (200, 200) the hand has done
        // 400 points, which takes 2 s, so 0.2 s of each round is not spent walking; the next round
        // is checked 3.2 s later.
        EXPECT_THAT(master->hand()->position(), IsAt(200, 200));
        wait(1);
    }
}

TEST_F(HintsTest, MarkersAreDropZonesOnlyWhileTheyShow) {
    const Vec2 spot{381, 550};
    master->ShowArrowHint(spot, 0);
    master->ShowRoundHints(std::vector<Vec2>(25, spot), 0);
    wait(30);
    // One arrow and 20 rings: of the 25 rings asked for, five are dropped.
    EXPECT_EQ(inSight().size(), 21u);
    EXPECT_TRUE(master->arrowBox().contains(spot));
    EXPECT_TRUE(master->roundBox().contains(spot));

    input().touchDown(0, spot);
    step();
    EXPECT_TRUE(master->isHintTapped(20));
    EXPECT_FALSE(master->isHintTapped(21));

    master->HideArrowHint();
    EXPECT_FALSE(master->arrowBox().contains(spot));
    EXPECT_TRUE(master->roundBox().contains(spot));
}

}  // namespace

}  // namespace wembleton
