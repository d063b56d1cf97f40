#pragma once

// What the popcorn, the cupcake activity and the gift box that packs either of them share.

namespace wembleton {

/// The flag of the treat that the gift box packs is `kHandsToGiftBox`; the other is 0.
extern int cupcake_flag;
extern int popcorn_flag;
inline constexpr int kHandsToGiftBox = 2;

/// 1 while the cupcake activity speaks a line.
extern int appmanage;
/// The cupcake activity is playing its rubbing sound.
extern bool isRubbed;

/// Lets the cupcake activity speak again.
void Appriciation_Manage();
/// Lets the cupcake activity's rubbing sound start again.
void reSetIsRub();

/// Gives everything above the value it has in a new process.
void resetTreatGlobals();

}  // namespace wembleton
