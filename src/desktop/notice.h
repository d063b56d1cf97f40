#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// Shows the translation of `text` over the running scene for a moment, in place of any notice
/// that is still there. Touches pass through it.
void showNotice(const std::string& text);

}  // namespace wembleton
