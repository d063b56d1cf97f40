/*
 * Turns gestures into touch events, each handed to the input within a frame that the run plays.
 * The longer gestures are built from down, move and up, which throw PlayError when called out of
 * turn.
 */
#include "playtest/finger.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "playtest/game_run.h"
#include "playtest/script.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

constexpr float kTapSeconds = 0.05f;
constexpr float kRubPointsPerStep = 25;

}  // namespace

void Finger::down(Vec2 point) {
    if (isDown_) throw PlayError("the finger is already down");
    isDown_ = true;
    run_.stepAfter([&] { input().touchDown(id_, point); });
}

void Finger::move(Vec2 point) {
    if (!isDown_) throw PlayError("the finger is not down");
    run_.stepAfter([&] { input().touchMove(id_, point); });
}

void Finger::up() {
    if (!isDown_) throw PlayError("the finger is not down");
    isDown_ = false;
    run_.stepAfter([&] { input().touchUp(id_); });
}

void Finger::tap(Vec2 point) {
    hold(point, kTapSeconds);
}

void Finger::hold(Vec2 point, float seconds) {
    down(point);
    // The touch down has played one step already, so a hold of 30 steps waits for 29 more before
    // lifting.
    run_.step(stepsIn(seconds) - 1);
    up();
}

void Finger::trace(const std::vector<Vec2>& points, float seconds) {
    float length = 0;
    for (std::size_t at = 1; at < points.size(); ++at) length += distance(points[at - 1], points[at]);
    // Without any length the shares below would divide by zero.
    if (length == 0) return hold(points.front(), seconds);

    down(points.front());
    for (std::size_t at = 1; at < points.size(); ++at) {
        const int moves = std::max(1, stepsIn(seconds * distance(points[at - 1], points[at]) / length));
        for (int done = 1; done <= moves; ++done) {
            move(mix(points[at - 1], points[at], static_cast<float>(done) / moves));
        }
    }
    up();
}

void Finger::rub(Vec2 from, Vec2 to, int moves) {
    if (from == to) throw PlayError("a rub needs two different points");
    const int briskStroke = static_cast<int>(std::ceil(distance(from, to) / kRubPointsPerStep));
    // With too few moves for a full stroke, the steps grow longer so that the finger still reaches
    // the far point.
    const int stroke = std::max(1, std::min(briskStroke, moves));

    down(from);
    for (int done = 1; done <= moves; ++done) {
        // With a stroke of 4, moves 1 to 8 lie at 1/4, 2/4, 3/4, 1, 3/4, 2/4, 1/4 and 0 of the
        // way.
        const int phase = done % (2 * stroke);
        move(mix(from, to, static_cast<float>(std::min(phase, 2 * stroke - phase)) / stroke));
    }
    up();
}

}  // namespace wembleton::playtest
