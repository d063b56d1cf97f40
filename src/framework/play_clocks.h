#pragma once

// The play clocks and the stored timers. All follow the device's wall clock and answer seconds.

namespace wembleton {

void setGamePlayStarTime();
double getGamePlaytime();

/// Also starts the wait for the next praise popup.
void setLevelPlayStartTime();
bool isLevelPlayStartTimeSet();
/// Reading the level clock stops it.
double getLevelPlaytime();

// Numbered timers that outlive the process

void SaveTimeCommon(int id);
/// Whole seconds since the timer's start, never negative. A timer that has none starts now.
double getSavedTimeCommon(int id);
/// A timer that has been switched on stays on.
void setTimerStatus(int id, bool on);
bool getTimerStatus(int id);

}  // namespace wembleton
