#pragma once

#include <string>

namespace wembleton::playtest {

class GameRun;

/// The running scene as a tree of nodes.
std::string sceneJson();
/// The figures of a run that is still alive.
std::string reportJson(const GameRun& run, double wallSeconds);

}  // namespace wembleton::playtest
