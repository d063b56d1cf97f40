#pragma once

#include <string>

namespace wembleton {

/// Opens the saved data in `dataFolder`. If that is "" or cannot be written to, the game plays without
/// saving, after a warning.
void openSavedData(const std::string& dataFolder);

/// Frees every scene, ends sounds and web requests, and saves the store. Call it while the window
/// still exists. Afterwards the engine is as in a new process.
void shutDownEngine();

}  // namespace wembleton
