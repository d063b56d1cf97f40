#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace wembleton::playtest {

class GameRun;

/// Makes gestures through the same entry as a real finger. Points are in world coordinates. Every
/// event is followed by a step, so the game has answered when a gesture returns.
class Finger {
public:
    explicit Finger(GameRun& run, int id = 0) : run_(run), id_(id) {}

    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up();
    bool isDown() const { return isDown_; }

    void tap(engine::Vec2 point);
    void hold(engine::Vec2 point, float seconds);
    /// Through the points in turn, giving each stretch its share of the time by its length.
    void trace(const std::vector<engine::Vec2>& points, float seconds);
    /// Back and forth at the pace of a brisk hand, until it has made that many moves.
    void rub(engine::Vec2 from, engine::Vec2 to, int moves);

private:
    GameRun& run_;
    int id_;
    bool isDown_ = false;
};

}  // namespace wembleton::playtest
