#pragma once

// What is settled once in every launch, while the splash screen comes up.

namespace wembleton {

/// Makes delivered asset packs findable, and asks for those that are missing or older than the app.
void checkAssetPacks();
/// Writes the defaults of a first start, then takes up the stored language and sound switches.
void loadPlayerSettings();
void addLauncherShortcuts();

}  // namespace wembleton
