#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"

namespace engine {
class Application;
}

namespace wembleton {

struct DesktopGameOptions {
    /// Each is KEY=VALUE and overrides a key that the host writes.
    std::vector<std::string> overrides;
    /// Off for scripts and tests, which must not depend on the user's own settings.
    bool readsSettingsFile = false;
    bool verbose = false;
    /// Hears of each call that the game makes to the host.
    DesktopHost::Observer onHostCall;
};

/// The game's application joined to the desktop host, for the window and for scripts alike. Make it
/// once the store is open. Its end frees every scene and leaves the game's globals as in a new process.
class DesktopGame {
public:
    explicit DesktopGame(const DesktopGameOptions& options);
    ~DesktopGame();

    /// Created, but not launched.
    engine::Application& application();
    DesktopHost& host() { return *host_; }

private:
    std::optional<DesktopHost> host_;
};

}  // namespace wembleton
