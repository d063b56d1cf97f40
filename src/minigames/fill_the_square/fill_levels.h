#pragma once

// Which level of fill the square is being played, and how far the child has come. Levels are
// numbered from 1 and their files are sorted into packs.

#include "minigames/fill_the_square/fill_rules.h"

namespace wembleton::fill {

inline constexpr int kPackCount = 5;
inline constexpr int kLevelsPerPack = 100;
inline constexpr int kLevelCount = kPackCount * kLevelsPerPack;

/// Points the level globals at that level.
void selectLevel(int number);
/// Moves the pack and the place in it on by one level, unless there is none, and notes it as reached.
void reachNextLevel();
/// The board of the selected level. None, after a warning, if its file is missing or damaged.
std::optional<Board> loadBoard();

/// From 0 to `kLevelCount`, whatever is stored.
int highestCompletedLevel();
void recordCompleted(int number);

/// "LEVEL - 7", translated.
std::string levelCaption(int number);

}  // namespace wembleton::fill
