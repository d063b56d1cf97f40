#pragma once

namespace wembleton {

/// Counts today as a day of play, once, and has the host remind the child of the game on later days.
void CreateNewDailyChallange();

}  // namespace wembleton
