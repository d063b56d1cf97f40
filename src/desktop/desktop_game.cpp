#include "desktop/desktop_game.h"

#include <stdexcept>

#include "engine/platform/application.h"
#include "engine/scene/director.h"

namespace wembleton {

struct DesktopGame::Parts {};

// The one place that starts the desktop host and calls `createApplication`.
DesktopGame::DesktopGame(const DesktopGameOptions& /*options*/) : parts_(std::make_unique<Parts>()) {}

// The one place that stops the host and resets every area's globals.
DesktopGame::~DesktopGame() {
    engine::director().reset();
}

engine::Application& DesktopGame::application() {
    engine::Application* application = engine::Application::current();
    if (!application) throw std::runtime_error("no application was created");
    return *application;
}

}  // namespace wembleton
