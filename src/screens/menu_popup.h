#pragma once

// The home screen and the level list have one popup at a time, which the back key takes away.

#include "framework/prelude.h"

namespace wembleton {

void addMenuPopup(Node* screen, Node* popup);
/// Does nothing while a popup is up.
void openExitPopup(Node* screen);
/// What the back key does: it removes the popup that is up, or else opens the exit popup.
void toggleExitPopup(Node* screen);

}  // namespace wembleton
