#pragma once

namespace wembleton {

/// Gives the globals of every area the values that they have in a new process.
void resetAllGlobals();

}  // namespace wembleton
