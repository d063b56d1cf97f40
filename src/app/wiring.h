#pragma once

#include "engine/platform/application.h"

namespace wembleton {

/// The process entry: connects the layers and makes the one application, in place of any made
/// before. The host calls it before anything else, and then drives `Application::current()`.
void createApplication();

}  // namespace wembleton
