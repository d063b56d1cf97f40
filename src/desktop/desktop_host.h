#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/host_settings.h"
#include "host/host.h"

namespace wembleton {

struct DesktopHostOptions {
    /// Lines of KEY=VALUE. "" or a file that does not exist changes nothing.
    std::string settingsFile = {};
    /// KEY=VALUE each, as given to --set. They win over the file.
    std::vector<std::string> overrides = {};
};

/// The host on a computer: everything can be played, no ad is shown and nothing is sent anywhere.
///
/// Make it once the store is open and the application exists, and before the launch; it is the
/// game's host for as long as it lives.
class DesktopHost final : public Host {
public:
    using Observer = std::function<void(const std::string& method, const HostArguments& arguments)>;

    /// Throws `std::invalid_argument`, whose text is for the user, for an override it cannot use.
    explicit DesktopHost(const DesktopHostOptions& options = {});
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost() override;

    /// Tells `observer` of each call that the game makes, before it is served.
    void onCall(Observer observer) { observer_ = std::move(observer); }

    /// Changes one setting, as if it had been given at the start.
    void apply(const Override& setting);

    HostValue call(const HostMethod& method, const HostArguments& arguments) override;

private:
    /// Counted in steps, so that it is the same on a simulated clock and under any scene.
    void afterSteps(int steps, std::function<void()> work);
    void report(const std::string& method, const HostArguments& arguments) const;
    void queuePacks(const std::vector<std::string>& packs);
    void advanceDelivery(int percent);
    /// "" if the pack is not to be had.
    std::string folderOf(const std::string& pack) const;
    void deliver(const std::string& pack) const;

    Observer observer_;
    bool isOnline_ = true;
    /// Holds a folder for each pack.
    std::string packsFolder_;
    std::vector<std::string> pendingPacks_;
    /// Work that was put off watches this, to know whether the host is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

}  // namespace wembleton
