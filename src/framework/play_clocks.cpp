/*
 * Measures play time as the difference between two wall-clock readings. The game and level clocks
 * keep their start in globals, the numbered timers in stored keys under their id.
 */
#include "framework/play_clocks.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "framework/globals.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

/// The store holds 32 bits, so the timers stand still from the year 2038 on.
int wholeSecondsNow() {
    // The clamp comes before the cast, because casting a double that an int cannot hold is
    // undefined.
    return static_cast<int>(std::clamp<double>(wallSeconds(), 0, std::numeric_limits<int>::max()));
}

}  // namespace

void setGamePlayStarTime() {
    GamePlayStartTime = wallSeconds();
}

double getGamePlaytime() {
    return wallSeconds() - GamePlayStartTime;
}

void setLevelPlayStartTime() {
    LevelPlayStartTime = GreateJobTime = wallSeconds();
    isLevelStartTimeSet = true;
}

bool isLevelPlayStartTimeSet() {
    return isLevelStartTimeSet;
}

double getLevelPlaytime() {
    // Only the flag is cleared. The start time stays, so a second call still measures from the
    // same moment.
    isLevelStartTimeSet = false;
    return wallSeconds() - LevelPlayStartTime;
}

void SaveTimeCommon(int id) {
    keys::SaveTimerSavedTimeStamp(id).set(wholeSecondsNow());
    setTimerStatus(id, true);
}

double getSavedTimeCommon(int id) {
    const int now = wholeSecondsNow();
    const auto start = keys::SaveTimerSavedTimeStamp(id);
    // A stored start below 1 counts as unset and becomes now, so the first answer is 0.
    if (start.get() < 1) start.set(now);
    // If the device's clock was set back, a start of 1000 and a now of 900 give 0, not -100.
    return std::max(now - start.get(), 0);
}

void setTimerStatus(int id, bool on) {
    if (on) keys::isTimerShow(id).set(true);
}

bool getTimerStatus(int id) {
    return keys::isTimerShow(id).get();
}

}  // namespace wembleton
