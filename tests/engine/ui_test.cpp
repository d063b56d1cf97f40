/*
 * Drives buttons and scroll views with simulated touches and checks clicks, scrolling and which
 * touches pass through. `pull` moves a finger in steps, `lift` raises it, and `swipe` does both
 * and tells whether that made a click. A touch that neither the list nor a button takes reaches
 * the listener of the scene, which counts it. Positions are in the scene's points, and `scrolled`
 * measures how far the list has left its top.
 */
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/stage.h"

namespace engine {
namespace {

using Axis = ScrollView::Axis;

/// A list that shows 400 of its 1000 points, from (100, 100) up, with a button at its top.
class Widgets : public StageTest {
protected:
    // The button's centre while the list is at its top: (100 + 200, 100 - 600 + 950). It reaches
    // 50 points to each side.
    static constexpr Vec2 kOnButton{300, 450};
    static constexpr Vec2 kBesideButton{120, 300};

    Widgets() {
        scene->listenForTouch({.began = [this](const Touch&) { return ++touchesBehind > 0; }});
        list = scene->add<ScrollView>(Axis::Vertical, Size{400, 400}, Size{0, 1000});
        list->setPosition({100, 100});
        button = addButton(list->content(), {200, 950});
    }

    Button* addButton(Node* parent, Vec2 position) {
        auto* added = parent->add<Button>();
        added->setSize({100, 100});
        added->setPosition(position);
        added->onClick([this] { ++clicks; });
        return added;
    }

    static void pull(Vec2 from, Vec2 by, int steps = 10) {
        input().touchDown(0, from);
        for (int done = 1; done <= steps; ++done) {
            // One step for each move gives the list a speed to glide with after `lift`, and the
            // last move lands exactly on from + by.
            input().touchMove(0, from + by * done / steps);
            step();
        }
    }
    static void lift() {
        input().touchUp(0);
        step();
    }
    /// Answers whether the gesture clicked a button.
    bool swipe(Vec2 from, Vec2 by = {}) {
        pull(from, by);
        lift();
        // Resets the count for the next gesture. Two clicks from one gesture also answer false.
        return std::exchange(clicks, 0) == 1;
    }
    // The content rests at y = -600 when its top shows, because 1000 - 400 points lie below the
    // view.
    float scrolled() const { return list->content()->y() + 600; }

    ScrollView* list;
    Button* button;
    int clicks = 0;
    int touchesBehind = 0;
};

TEST_F(Widgets, AButtonClicksWhenTheFingerIsLiftedOnIt) {
    EXPECT_TRUE(swipe(kOnButton));
    EXPECT_TRUE(swipe(kOnButton, {5, 10})) << "a wobble is still a tap";
    // Ends at x = 400, past the button's right edge at 350. The next gesture comes onto the button
    // from outside and must not click either.
    EXPECT_FALSE(swipe(kOnButton, {100, 0}));
    EXPECT_FALSE(swipe(kOnButton - Vec2{100, 0}, {100, 0}));
    EXPECT_EQ(touchesBehind, 0);

    pull(kOnButton, {100, 0});
    EXPECT_FALSE(button->isPressed());
    // Sideways movement does not scroll a vertical list, so the press is still alive and coming
    // back revives it.
    input().touchMove(0, kOnButton);
    lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonOutOfReachLetsTheTouchThrough) {
    // Lands at y = 100 - 600 + 550 = 50, below the list's lower edge at 100.
    addButton(list->content(), {200, 550});
    EXPECT_FALSE(swipe({300, 50})) << "clipped away";
    list->hide();
    EXPECT_FALSE(swipe(kOnButton));
    list->show();
    list->setTouchEnabled(false);
    button->setEnabled(false);
    EXPECT_FALSE(swipe(kOnButton));
    EXPECT_EQ(touchesBehind, 3);

    button->setEnabled(true);
    EXPECT_TRUE(swipe(kOnButton, {0, 30})) << "a list that fingers cannot move cancels nothing";
}

TEST_F(Widgets, AClickMayRemoveTheListAndReplaceItsOwnHandler) {
    // The handler replaces itself while it runs and then reads its capture. Forty characters are
    // more than strings usually store inline, so a closure destroyed too early would be read after
    // its memory was freed.
    button->onClick([this, word = std::string(40, 'x')] {
        button->onClick({});
        list->removeFromParent();
        clicks = word.back() == 'x';
    });
    EXPECT_TRUE(swipe(kOnButton));
}

TEST_F(Widgets, DraggingAButtonScrollsTheListInItsOwnPointsAndCancelsTheClick) {
    list->setScale(2);
    pull({500, 800}, {0, 80});
    // The list is drawn at twice its size, so 80 points on the scene are 40 of its own.
    EXPECT_FLOAT_EQ(scrolled(), 40);
    // The finger is back where it began, but a press that has turned into a drag stays cancelled.
    input().touchMove(0, {500, 800});
    lift();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, AFlickGlidesOnAndARestedFingerDoesNot) {
    pull(kBesideButton, {0, 100});
    // The finger rests before it lifts, which uses up the speed of the pull.
    wait(0.3f);
    lift();
    wait(1);
    EXPECT_NEAR(scrolled(), 100, 1);

    swipe(kBesideButton, {0, 100});
    wait(3);
    // The two pulls account for 200, so at least 100 more must come from gliding.
    EXPECT_GT(scrolled(), 300);

    swipe(kBesideButton, {0, 500});
    wait(3);
    EXPECT_EQ(list->percent(), 100);
}

TEST_F(Widgets, CatchingAGlidingListIsNoClick) {
    // Covers the whole view, so that every touch here lands on the button.
    button->setSize({400, 4000});
    swipe(kBesideButton, {0, 150});
    EXPECT_FALSE(swipe(kBesideButton));
    const float caughtAt = scrolled();
    wait(1);
    EXPECT_EQ(scrolled(), caughtAt);
    EXPECT_TRUE(swipe(kBesideButton));
}

TEST_F(Widgets, OnlyABouncingListStretchesAndItSpringsBack) {
    pull(kBesideButton, {0, -200});
    EXPECT_EQ(scrolled(), 0);
    lift();

    list->setBounces(true);
    pull(kBesideButton, {0, -200});
    EXPECT_LT(scrolled(), -20);
    EXPECT_GT(scrolled(), -200);
    lift();
    wait(1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Widgets, ScrollsToAPercentageWithoutBeingBusy) {
    list->scrollToPercent(50, 1);
    wait(0.5f);
    // The default pace slows down towards the end: at half time 1 - 0.5^5 of the 300 points are
    // done.
    EXPECT_NEAR(scrolled(), 300 * (1 - 1.0f / 32), 0.01f);
    EXPECT_FALSE(list->isBusy() || list->content()->isBusy());
    wait(0.5f);
    EXPECT_EQ(scrolled(), 300);

    list->scrollToPercent(250, 1, ScrollView::Pace::Steady);
    wait(0.5f);
    // 250 percent is held at 100, so the steady scroll goes from 300 to 600 and is at 450 halfway.
    // Unclamped it would be at 900.
    EXPECT_NEAR(scrolled(), 450, 0.01f);
}

TEST_F(Widgets, AnActionMayCarryTheContentPastItsLimits) {
    list->content()->run(moveBy(0.5f, {0, -900}));
    wait(1);
    // The list must not pull the content back into 0 to 600 when an action has put it outside.
    EXPECT_NEAR(scrolled(), -900, 0.01f);
}

TEST_F(Widgets, NestedListsEachFollowTheirOwnAxisOnce) {
    auto* strip = list->content()->add<ScrollView>(Axis::Horizontal, Size{400, 200}, Size{1400, 0});
    strip->setPosition({0, 600});
    for (const bool swallows : {true, false}) {
        strip->setSwallowsTouches(swallows);
        strip->jumpToPercent(0);
        list->jumpToPercent(0);
        pull({400, 200}, {-100, 50});
        // The strip has 1400 - 400 = 1000 points to scroll, so 100 are 10 percent. The outer list
        // takes only the 50 upward, and a touch delivered to it twice would make that 100.
        EXPECT_FLOAT_EQ(strip->percent(), 10);
        EXPECT_FLOAT_EQ(scrolled(), 50);
        lift();
    }
}

}  // namespace
}  // namespace engine
