#pragma once

#include <span>

#include "framework/toolkit/tool_moves.h"

namespace wembleton {

/// A blade's way through food. The blade goes one point further for each move of a finger that is
/// beyond where it took hold, however far that is; lifting the finger keeps the progress.
class CutPath {
public:
    /// A point of a path and its number, counted from 1.
    struct Waypoint {
        int number = 0;
        Vec2 position;
    };

    /// The blade is put at each point plus `bladeOffset`.
    CutPath(std::vector<Vec2> points, Side heading, Vec2 bladeOffset);

    /// Every point up to the last waypoint, evenly spaced from each waypoint to the next.
    static std::vector<Vec2> through(std::span<const Waypoint> waypoints);

    void takeHold(Vec2 finger) { holdX_ = finger.x; }
    /// Answers whether the blade moved. Its box must reach the next point.
    bool advance(Node* blade, Vec2 finger);
    bool isComplete() const { return next_ == points_.size(); }

private:
    std::vector<Vec2> points_;
    Side heading_;
    Vec2 bladeOffset_;
    std::size_t next_ = 0;
    float holdX_ = 0;
};

}  // namespace wembleton
