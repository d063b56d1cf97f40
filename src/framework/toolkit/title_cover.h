#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// Covers the node with the game's title, in the player's language, and a spinner. It takes no
/// touches; a change of scene uses `LoadingScreen` instead.
void AddLoadingScreen(Node* node);
void RemoveLoadingScreen(Node* node);

}  // namespace wembleton
