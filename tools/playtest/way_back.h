#pragma once

// The way from anywhere back to the level list, by what a player can see and touch.

#include "engine/core/geometry.h"

namespace wembleton::playtest {

class GameRun;

/// Taps the buttons that lead out, and tries the back key, until the level list lies open and answers.
/// A dead end is a `PlayError`.
void findWayBack(GameRun& run);

/// Whether a tap at that point of the world might leave the screen.
bool isOnExit(engine::Vec2 world);
/// Whether it might quit the game.
bool isOnQuit(engine::Vec2 world);

}  // namespace wembleton::playtest
