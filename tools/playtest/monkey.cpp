/*
 * Feeds the game a stream of random touches, tilts, back presses and interruptions. Each event is
 * one act drawn from a weighted table, followed by a random pause. The range set at the start of a
 * batch decides which points `aim` turns down. Every choice comes from the monkey's own generator,
 * so adding or reordering a draw changes all that follows for the same seed.
 */
#include "playtest/monkey.h"

#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "playtest/game_run.h"
#include "playtest/stage_search.h"
#include "playtest/way_back.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

constexpr float kAimedShare = 0.85f;
constexpr int kLongestPauseSteps = 12;
/// Of a burst. Leaving in the middle of things is what the rest is for.
constexpr float kStayingShare = 0.85f;
// Bounds the search for an allowed point, since exits could cover the whole screen. The twentieth
// point is used whatever it hits.
constexpr int kMostAims = 20;

}  // namespace

void Monkey::play(int events) {
    playWithin(Range::Anywhere, events);
}

void Monkey::playBurst(int events) {
    // Rounds down and leaves the remainder to the second part: 7 events give 5 on this screen and
    // 2 in this game.
    const int staying = static_cast<int>(static_cast<float>(events) * kStayingShare);
    playWithin(Range::ThisScreen, staying);
    playWithin(Range::ThisGame, events - staying);
}

void Monkey::playWithin(Range range, int events) {
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    // The shares must add up to 100, or a high roll would run past the end of the table.
    static constexpr Habit kHabits[] = {
        {34, &Monkey::tap}, {8, &Monkey::doubleTap}, {26, &Monkey::drag},          {6, &Monkey::rub},
        {6, &Monkey::hold}, {3, &Monkey::pressBack}, {2, &Monkey::leaveAndReturn}, {3, &Monkey::useBothHands},
        {1, &Monkey::tilt}, {11, &Monkey::idle},
    };

    run_.launch();
    range_ = range;
    for (int done = 0; done < events; ++done) {
        int roll = random_.nextInt(0, 99);
        const Habit* habit = kHabits;
        // Takes off each share until the roll falls within one. A roll of 45 becomes 11 after the
        // taps and 3 after the double taps, which is below 26, so it drags.
        for (; roll >= habit->percent; ++habit) roll -= habit->percent;
        (this->*habit->act)();
        run_.step(random_.nextInt(0, kLongestPauseSteps));
    }
}

void Monkey::tap() {
    finger_.tap(aim());
}

void Monkey::doubleTap() {
    const Vec2 point = aim();
    finger_.tap(point);
    run_.step(random_.nextInt(0, kLongestPauseSteps));
    finger_.tap(point);
}

void Monkey::drag() {
    // Braces evaluate from left to right, so the draws keep their order under any compiler.
    const std::vector<Vec2> points{aim(), aim()};
    finger_.trace(points, random_.nextFloat(0.05f, 0.8f));
}

void Monkey::rub() {
    const Vec2 from = aim();
    const Vec2 to = aim();
    // Equal points make no stroke, but the event still counts.
    if (from != to) finger_.rub(from, to, random_.nextInt(20, 150));
}

void Monkey::hold() {
    const Vec2 point = aim();
    finger_.hold(point, random_.nextFloat(0.3f, 3));
}

/// One finger taps while the other is on its way.
void Monkey::useBothHands() {
    finger_.down(aim());
    finger_.move(aim());
    otherFinger_.tap(aim());
    run_.step(random_.nextInt(0, 3 * kLongestPauseSteps));
    finger_.move(aim());
    finger_.up();
}

void Monkey::tilt() {
    const Vec2 gravity{random_.nextFloat(-1, 1), random_.nextFloat(-1, 1)};
    run_.stepAfter([gravity] { input().tilt(gravity); });
}

void Monkey::pressBack() {
    run_.stepAfter([] { input().releaseKey(kBackKey); });
}

/// Half the time in the middle of a touch, which is when it hurts.
void Monkey::leaveAndReturn() {
    if (random_.nextInt(0, 1) == 0) finger_.down(aim());
    run_.application().setHidden(true);
    idle();
    run_.application().setHidden(false);
    // The finger lifts only after the return, so a touch begun above spans the whole time hidden.
    if (finger_.isDown()) finger_.up();
}

void Monkey::idle() {
    run_.wait(random_.nextFloat(0.2f, 3));
}

Vec2 Monkey::aim() {
    if (range_ == Range::Anywhere) return anyPoint();
    // On this screen every exit is avoided; within the game only the points that would quit it
    // are.
    const auto isOutOfRange = range_ == Range::ThisScreen ? isOnExit : isOnQuit;
    Vec2 point = anyPoint();
    for (int aims = 1; aims < kMostAims && isOutOfRange(point); ++aims) point = anyPoint();
    return point;
}

Vec2 Monkey::anyPoint() {
    const Size screen = director().screenSize();
    Rect area{0, 0, screen.width, screen.height};

    std::vector<Node*> things = nodesOnStage();
    std::erase_if(things, [](const Node* node) { return node->caption().empty() || !isInView(*node); });
    if (!things.empty() && random_.nextFloat() < kAimedShare) {
        const Node* thing = things[random_.nextInt(0, static_cast<int>(things.size()) - 1)];
        // Clipped to the screen, so a picture that hangs over the edge is touched on its visible
        // part.
        area = thing->worldBox().intersection(area);
    }
    return {random_.nextFloat(area.left(), area.right()), random_.nextFloat(area.bottom(), area.top())};
}

}  // namespace wembleton::playtest
