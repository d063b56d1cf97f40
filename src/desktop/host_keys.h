#pragma once

// The keys of the store that the desktop host is in charge of.

#include "desktop/host_settings.h"

namespace wembleton {

/// Gives each of them the desktop's own value, so that no override outlasts the run it was made for.
void writeDefaultHostKeys();

/// Reports every ad as failed whose load state is not known yet.
void failPendingAdLoads();

/// Writes any key at all. One of the host's texts stays a text, even if it looks like a number.
void writeOverride(const Override& setting);

/// Whether the launch or the splash screen would wipe out a value written before them.
bool isClearedAtLaunch(const std::string& key);

}  // namespace wembleton
