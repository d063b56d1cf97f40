#pragma once

// What the child has chosen, carried from one step of the snow cone or the cotton candy to the next.

#include <array>

namespace wembleton {

/// The crusher: 1 by hand, 2 automatic; 0 before the first choice.
extern int var_selectedOwn;
/// The cone, 1 to 12.
extern int Choise_Corn;
/// The shape of the ice, 1 to 5.
extern int Choise_Corn_Patten;

/// The stick, 1 to 15.
extern int var_ph1_SelectedStick;
/// Slots 1 to 3 hold the jar, from 0, of each layer of floss.
extern std::array<int, 10> var_ph1_SelectedCotton;

/// Gives everything above the value it has in a new process.
void resetFairChoices();

}  // namespace wembleton
