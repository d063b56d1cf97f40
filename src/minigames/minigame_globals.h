#pragma once

// What the screens of a mini-game hand to one another. Frame thread only.

namespace wembleton {

// Fill the square. All three count from 1.

/// The pack of the level being played, and its place in that pack.
extern int FTSWhichLavel;
extern int FTSWhichSubLavel;
/// The number shown for the level. Winning raises it.
extern int FTSWhichLevelSeq;

// The arrow box. Both count from 0.

/// The level being played. Winning raises it.
extern int CUR_LEVEL;
/// The highest level that is unlocked.
extern int LEVEL_STORE;

// The memory game

/// The level being played, from 1. Clearing it raises it, up to the last.
extern int MemoryLevel;

/// Gives everything above the value it has in a new process.
void resetMiniGameGlobals();

}  // namespace wembleton
