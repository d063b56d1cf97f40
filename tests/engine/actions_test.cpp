/*
 * Runs actions and timers on one node and checks what they leave behind after a known number of
 * steps or seconds. `calls` counts callbacks that ran and `held` counts steps still holding
 * something, so an early, repeated or lost release shows up as a wrong number.
 */
#include "engine/actions/actions.h"

#include "support/stage.h"

namespace engine {
namespace {

class Actions : public StageTest {
protected:
    /// An action that counts in `held` for as long as it runs.
    Action holding(float seconds) {
        // The inner callback is the release, which must run once whether the step ends, is stopped
        // or loses its node.
        return lasting(seconds, [this](Node&) -> Callback {
            ++held;
            return [this] { --held; };
        });
    }

    Node* node = scene->add<Node>();
    int calls = 0;
    int held = 0;
    Callback count = [this] { ++calls; };
};

TEST_F(Actions, KeepANodeBusyUntilTheStepThatEndsExactlyOnTarget) {
    // The odd start values invite rounding errors, yet the end must match exactly. The run takes
    // 0.1 + 0.3 + 0.1 seconds, which is 30 steps of a sixtieth.
    node->setPosition({0.1f, 1e5f});
    node->run(delay(0.1f), together(moveTo(0.3f, {173.3f, 352}), elasticOut(scaleTo(0.2f, 1.1f))),
              fadeTo(0.1f, 254));
    EXPECT_TRUE(node->isBusy());
    step(29);
    EXPECT_TRUE(node->isBusy());
    step();
    EXPECT_FALSE(node->isBusy());
    EXPECT_EQ(node->position(), Vec2(173.3f, 352));
    EXPECT_EQ(node->scale(), 1.1f);
    EXPECT_EQ(node->opacity(), 254);
}

TEST_F(Actions, MovesAddUpAndKeepAPositionSetOnTheWay) {
    node->run(moveBy(1, {100, 0}));
    node->run(jumpBy(0.5f, {0, 40}, 300));
    wait(0.25f);
    node->setX(node->x() + 7);
    wait(1);
    // Both moves add to x and y, so the 7 set on the way survives: 100 + 7. The jump's arc is back
    // at zero by its end, leaving 40.
    EXPECT_NEAR(node->x(), 107, 0.01);
    EXPECT_NEAR(node->y(), 40, 0.01);
}

TEST_F(Actions, FadesRoundDownAndTurnsTakeTheShortWay) {
    node->setOpacity(0);
    node->setRotation(350);
    node->run(together(fadeIn(1), rotateTo(1, 10)));
    wait(0.5f);
    // Half of 255 is 127.5, rounded down. From 350 to 10 the short way is 20 degrees through 360,
    // so halfway is 0.
    EXPECT_EQ(node->opacity(), 127);
    EXPECT_NEAR(node->rotation(), 0, 0.01);
}

TEST_F(Actions, AnEasedSequenceMayRunBackWithoutRepeatingItself) {
    // These curves overshoot or bounce, so progress can cross the callback at 0.8 several times.
    // It must still count once.
    for (const auto ease : {backIn, backOut, backInOut, bounceIn, bounceOut, bounceInOut}) {
        calls = 0;
        node->setPosition({});
        node->run(ease(sequence(moveBy(0.8f, {80, 0}), count, moveBy(0.2f, {0, 20}), count)));
        wait(1);
        EXPECT_EQ(calls, 2);
        EXPECT_LT(distance(node->position(), {80, 20}), 0.01f);
    }
}

TEST_F(Actions, RepeatsCountRoundsAndMayBeAnEndlessTail) {
    node->run(repeat(3, moveBy(0.25f, {10, 0}), moveBy(0, {0, 1})), repeat(4294967295.0, delay(0.5f), count));
    wait(0.75f);
    EXPECT_EQ(node->position(), Vec2(30, 3));
    wait(100);
    EXPECT_EQ(calls, 200);

    node->stopActions();
    // A round that takes no time runs once a step rather than looping forever within one.
    node->run(forever(count));
    step(5);
    EXPECT_EQ(calls, 205);
}

TEST_F(Actions, StoppingOrRemovingReleasesWhatTheRunningStepHolds) {
    node->run(forever(holding(0.1f), together(holding(0.1f), delay(1))));
    wait(0.5f);
    // A round lasts 1.1 seconds and holds only during its first 0.2. At 1.15 seconds the second
    // round has just begun, so one is held.
    EXPECT_EQ(held, 0);
    wait(0.65f);
    EXPECT_EQ(held, 1);
    node->stopActions();
    EXPECT_EQ(held, 0);

    node->add<Node>()->run(backOut(holding(5)));
    step();
    node->removeFromParent();
    EXPECT_EQ(held, 0);
}

TEST_F(Actions, ACallbackMayStopOrRemoveItsOwnNode) {
    const auto startOver = [this] {
        node->stopActions();
        node->after(0.1f, count);
    };
    // Stopping drops the `count` that follows, so the single call comes from the timer.
    node->run(startOver, count);
    wait(1);
    EXPECT_EQ(calls, 1);

    const int before = Node::liveCount();
    node->run(removeSelf(), count);
    node->run(count);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Node::liveCount(), before - 1);
}

TEST_F(Actions, PauseFreezesOnlyANodeThatHadSomethingRunning) {
    Node* idle = scene->add<Node>();
    node->after(0.1f, count);
    node->scheduleOnce("once", 0.1f, count);
    node->add<Node>()->after(0.1f, count);
    node->pause();
    node->pause();
    idle->pause();
    idle->after(0.1f, count);
    wait(1);
    // These two calls come from the child, which the pause does not reach, and from `idle`, which
    // had nothing to freeze. One `resume` undoes both pauses.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(node->isBusy());
    node->resume();
    wait(0.1f);
    EXPECT_EQ(calls, 4);
}

TEST_F(Actions, AOneShotRestartsWhileARepeatingTimerOnlyChangesItsPeriod) {
    node->scheduleOnce("lock", 0.5f, count);
    wait(0.3f);
    node->scheduleOnce("lock", 0.5f, count);
    step(29);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);

    node->scheduleEvery("poll", 1, count);
    wait(0.4f);
    // The 0.4 seconds already passed still count, so the timer fires 0.1 later, with its first
    // callback and not this one.
    node->scheduleEvery("poll", 0.5f, [] { FAIL(); });
    wait(0.1f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Actions, AOneShotMayScheduleItselfForTheNextStep) {
    Callback again = [&] {
        ++calls;
        // The timer is gone before its callback runs, which lets the callback reuse the name.
        EXPECT_FALSE(node->hasTimer("again"));
        node->scheduleOnce("again", 0, again);
    };
    node->scheduleOnce("again", 0, again);
    step(3);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace engine
