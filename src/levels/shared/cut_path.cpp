/*
 * Spreads points between numbered waypoints and steps a blade along them. `takeHold` belongs at
 * the start of each touch, because `advance` measures the pull from there.
 */
#include "levels/shared/cut_path.h"

namespace wembleton {

CutPath::CutPath(std::vector<Vec2> points, Side heading, Vec2 bladeOffset)
    : points_(std::move(points)), heading_(heading), bladeOffset_(bladeOffset) {}

std::vector<Vec2> CutPath::through(std::span<const Waypoint> waypoints) {
    std::vector<Vec2> points{waypoints.front().position};
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        const Waypoint& from = waypoints[i - 1];
        const Waypoint& to = waypoints[i];
        const int steps = to.number - from.number;
        // Waypoints 1 at x 0 and 5 at x 40 add 10, 20, 30 and 40.
        for (int step = 1; step <= steps; ++step) {
            points.push_back(mix(from.position, to.position, static_cast<float>(step) / steps));
        }
    }
    return points;
}

bool CutPath::advance(Node* blade, Vec2 finger) {
    const bool isPulling = heading_ == Side::Left ? finger.x < holdX_ : finger.x > holdX_;
    // Completion is tested first, since `next_` is then past the last point.
    if (isComplete() || !isPulling || !blade->box().contains(points_[next_])) return false;
    blade->setPosition(points_[next_++] + bladeOffset_);
    return true;
}

}  // namespace wembleton
