#pragma once

// The child's choices, carried from one ice-candy step to the next and kept until the next play.

#include "framework/prelude.h"

namespace wembleton {

/// The mould, 1 to 6. Every picture of its shape is picked by this number.
extern int which_candy;
/// The stick, 1 to 20.
extern int stick_num;
/// The editor's background, 1 to 10; 0 while none has been chosen.
extern int which_bg;

/// For each press of the machine's button: its flavour, and the fill level that it reached.
extern std::vector<int> progressOrder;
extern std::vector<int> Percentage;
/// How many of those presses make up the candy.
extern int num_ProgressBar;

// Full paths of the photos; "" for one that could not be written.

/// The striped candy with its fruit, tip down: for the freezer, and again for the editor.
extern std::string filename;
extern std::string filename_without_mould;
/// The decorated candy, tip up, without its stickers.
extern std::string filenameC;
/// The stickers alone, until the eating step writes the whole candy there.
extern std::string filenameCandy;

/// Tells the eating step whether it still has to greet the child.
extern int frst_time;
inline constexpr int kJustHandedOver = 1;
inline constexpr int kGreeted = 2;

/// The last praise line, which the next one cuts short.
extern SoundId sound_M;

/// Gives everything above the value it has in a new process.
void resetIceCandyGlobals();

}  // namespace wembleton
