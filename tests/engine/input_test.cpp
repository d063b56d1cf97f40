/*
 * Feeds touches and keys to the input and checks which listeners hear them, in what order and
 * when. Events wait until the director steps, so a test queues some, steps once and compares the
 * log that its listeners wrote. One string collects the letters of every listener made by listen,
 * which makes the order between listeners visible.
 */
#include "support/stage.h"

namespace engine {
namespace {

class Touches : public StageTest {
protected:
    /// Logs its letter with ( for began, - for moved and ) for ended.
    TouchListener* listen(Node* node, char letter, bool swallows = false) {
        // Builds the callback for one phase. It returns true, which for a beginning claims the
        // touch so that its moves and end are heard as well.
        const auto logging = [this, letter](char phase) {
            return [this, letter, phase](const Touch&) {
                heard += {letter, phase};
                return true;
            };
        };
        TouchListener* listener = node->listenForTouch({logging('('), logging('-'), logging(')')});
        listener->swallows = swallows;
        return listener;
    }

    std::string stepAndHear() {
        step();
        // Empties the log as it returns it, so the next expectation sees new events only.
        return std::exchange(heard, {});
    }

    std::string tap() {
        // Both events are queued before the one step, so a whole tap is heard at once.
        input().touchDown(0, {5, 5});
        input().touchUp(0);
        return stepAndHear();
    }

    std::string heard;
};

TEST_F(Touches, GoByGlobalZThenTopFirstUntilSwallowed) {
    Node* parent = scene->add<Node>();
    Node* behind = parent->addChild(make<Node>(), -1);
    Node* raised = parent->addChild(make<Node>(), -2);
    raised->setGlobalZ(1);
    raised->hide();
    listen(behind, 'b');
    listen(raised, 'r');
    TouchListener* middle = listen(parent, 'p');
    listen(parent->add<Node>(), 'c');
    scene->listenForAllTouches({.began = [this](const auto&) { heard += "all"; }});
    // The raised node comes first through its global Z, although it is hidden and has the lowest
    // local order. The child c lies above its parent p, and b, with order -1, lies behind it. The
    // listener for all touches comes last.
    EXPECT_EQ(tap(), "r(c(p(b(allr)c)p)b)");

    middle->swallows = true;
    EXPECT_EQ(tap(), "r(c(p(r)c)p)");
    // A disabled listener does not swallow either: b and the listener for all touches hear the
    // touch again.
    middle->enabled = false;
    EXPECT_EQ(tap(), "r(c(b(allr)c)b)");
    input().setEnabled(false);
    EXPECT_EQ(tap(), "");
}

TEST_F(Touches, AListenerAddedDuringDispatchMissesThatTouch) {
    scene->add<Node>()->listenForTouch({[this](const Touch&) {
        listen(scene, 's');
        return false;
    }});
    EXPECT_EQ(tap(), "");
}

TEST_F(Touches, MovesComeOnceAStepAndStayOnTheScreen) {
    std::vector<Vec2> moves;
    scene->listenForTouch(
        {[](const Touch&) { return true; }, [&](const Touch& touch) { moves.push_back(touch.position); }});
    input().touchDown(0, {5, 5});
    input().touchMove(0, {6, 6});
    // Only the last position of a step counts, and it is clamped to the screen: -50 becomes 0 and
    // 9000 becomes 1024. The move to -60 in the next step clamps to the same point, so it is not
    // reported.
    input().touchMove(0, {-50, 9000});
    step();
    input().touchMove(0, {-60, 9000});
    step();
    EXPECT_EQ(moves, (std::vector<Vec2>{{0, 1024}}));
}

TEST_F(Touches, AListenerSwitchedBackOnHearsTheRestButKeepsNoStaleClaim) {
    TouchListener* listener = listen(scene, 's');
    input().touchDown(0, {5, 5});
    step();
    listener->enabled = false;
    input().touchMove(0, {6, 6});
    step();
    listener->enabled = true;
    input().touchMove(0, {7, 7});
    EXPECT_EQ(stepAndHear(), "s(s-");

    // The claimed touch ends and a new one with the same number begins while the listener is off.
    // Its old claim must not carry over, so the new touch's end goes unheard.
    listener->enabled = false;
    input().touchUp(0);
    input().touchDown(0, {5, 5});
    step();
    listener->enabled = true;
    input().touchUp(0);
    EXPECT_EQ(stepAndHear(), "");
}

TEST_F(Touches, AnEndThatCameDuringAPauseArrivesOnResume) {
    listen(scene, 's');
    input().touchDown(0, {5, 5});
    step();
    scene->pause();
    input().cancelTouches();
    EXPECT_EQ(stepAndHear(), "s(");
    scene->resume();
    EXPECT_EQ(stepAndHear(), "s)");
}

TEST_F(Touches, WhatBeginsWhileTheDirectorIsPausedIsNotReplayedAfterwards) {
    listen(scene, 's');
    scene->listenForKeys([this](int) { heard += "key"; });
    input().touchDown(1, {5, 5});
    EXPECT_EQ(stepAndHear(), "s(");

    director().pause();
    // This touch began before the pause, so its end is kept for the resume. The key and the whole
    // tap below fall within the pause and are dropped.
    input().touchUp(1);
    input().releaseKey(kBackKey);
    EXPECT_EQ(tap(), "");
    director().resume();
    EXPECT_EQ(stepAndHear(), "s)");
}

TEST_F(Touches, AHandlerMayRemoveItsOwnNode) {
    Node* popup = scene->add<Node>();
    popup->listenForTouch({.began =
                               [popup](const Touch&) {
                                   // Removes the node while its own handler is running. The first
                                   // tap then ends without calling ended, and the scene hears only
                                   // the second one.
                                   popup->removeFromParent();
                                   return true;
                               },
                           .ended = [](const Touch&) { FAIL(); }});
    listen(scene, 's');
    EXPECT_EQ(tap(), "");
    EXPECT_EQ(tap(), "s(s)");
}

}  // namespace
}  // namespace engine
