#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Application;
}

namespace wembleton {

using HostArgument = std::variant<bool, double, std::string>;

struct DesktopGameOptions {
    /// Each is KEY=VALUE and overrides a key that the host writes.
    std::vector<std::string> overrides;
    /// Off for scripts and tests, which must not depend on the user's own settings.
    bool readsSettingsFile = false;
    bool verbose = false;
    /// Hears of each call that the game makes to the host.
    std::function<void(const std::string& method, std::vector<HostArgument> arguments)> onHostCall;
};

/// The game's application joined to the desktop host, for the window and for scripts alike. Make it
/// once the store is open. Its end leaves the game's globals as in a new process.
class DesktopGame {
public:
    explicit DesktopGame(const DesktopGameOptions& options);
    ~DesktopGame();

    /// Created, but not launched.
    engine::Application& application();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace wembleton
