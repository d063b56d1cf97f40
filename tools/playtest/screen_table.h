#pragma once

// The only part of the tool that calls game code: the ways to skip ahead.

#include <string>
#include <vector>

namespace wembleton::playtest {

class GameRun;

/// The names that `openScreen` knows.
std::vector<std::string> screenNames();
/// Launches if need be and puts that screen, step or popup on stage in place of all others.
void openScreen(GameRun& run, const std::string& name);
/// Launches if need be and starts the level at that list position, counted from 1.
void startLevel(GameRun& run, int position);

}  // namespace wembleton::playtest
