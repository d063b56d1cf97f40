#pragma once

#include <functional>

// The only place that asks the system for the time, so that a run can be replayed.
namespace engine {

/// Seconds since 1970, UTC. The player may set it back.
double wallSeconds();
/// Seconds since some fixed moment; never runs back.
double steadySeconds();

/// Makes both clocks read `now` (seconds since 1970); an empty function restores the system's.
/// Call it while no other thread reads the time.
void setWallClock(std::function<double()> now);

}  // namespace engine
