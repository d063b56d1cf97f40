#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// A popup's panel grows with the screen and its content does not. This fills the room that opens
/// between the heights `bottom` and `top` with a picture; when there is too little of it, the picture
/// stands on the panel's upper border instead.
void addPanelOrnament(Node* panel, std::string_view picture, float bottom, float top);

}  // namespace wembleton
