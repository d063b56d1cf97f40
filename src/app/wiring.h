#pragma once

#include "engine/platform/application.h"
#include "host/links.h"

namespace wembleton {

/// The one place where the lower layers learn of the screens, levels and games above them.
void fillLinks(Links& table);

/// The process entry: connects the layers and makes the one application, in place of any made
/// before. The host calls it before anything else, and then drives `Application::current()`.
/// It writes one line to the log, whatever the debug switch says; a host whose log is the player's
/// terminal passes false.
void createApplication(bool logsEntry = true);

}  // namespace wembleton
