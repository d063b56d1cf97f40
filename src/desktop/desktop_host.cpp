/*
 * Answers the game's host calls on a computer. Questions are answered by value, while ads and
 * downloads are played out by calling back into the game through `entries`. Anything delayed goes
 * through afterSteps, which drops the work once the host is gone. Pack delivery is a chain of such
 * delays over pendingPacks_, and that list also tells whether a download is running.
 */
#include "desktop/desktop_host.h"

#include <algorithm>
#include <filesystem>

#include "desktop/host_keys.h"
#include "desktop/notice.h"
#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "engine/storage/files.h"
#include "framework/folder_copy.h"
#include "framework/host_entries.h"
#include "host/host_methods.h"
#include "host/settings.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

/// The splash screen drops its music if it hears of the ads within its first half second.
constexpr int kStepsUntilAdsFail = kStepsPerSecond * 6 / 10;

// Reports run 0, 5, 10 and so on to 100, six steps apart, so a delivery takes 20 * 6 = 120 steps.
// This must divide 100, or the last report would exceed it.
constexpr int kPercentPerReport = 5;
constexpr int kStepsPerReport = 6;

bool openLink(const std::string& url) {
    if (openInBrowser(url)) return true;
    showNotice("This link cannot be opened here.");
    return false;
}

void quit() {
    store().flushAndWait();
    director().end();
}

void setUrlOpener(Application::UrlOpener opener) {
    if (Application* application = Application::current()) application->setUrlOpener(std::move(opener));
}

}  // namespace

DesktopHost::DesktopHost(const DesktopHostOptions& options) {
    // Read before anything is written or registered: a malformed assignment throws here, and the
    // destructor would not run to undo a half-built host.
    const std::vector<Override> overrides = readOverrides(options.settingsFile, options.overrides);
    writeDefaultHostKeys();
    // Applied after the defaults and in order, so the last override of a key wins.
    for (const Override& setting : overrides) apply(setting);
    afterSteps(kStepsUntilAdsFail, failPendingAdLoads);

    setHost(this);
    setUrlOpener([this](const std::string& url) {
        report("openLink", {url});
        return openLink(url);
    });
}

DesktopHost::~DesktopHost() {
    // The opener holds `this`, so it must not outlive the host.
    setUrlOpener({});
    setHost(nullptr);
    finishDirectoryCopies();
    // Overrides may have changed these shared settings, and the next host must not inherit them.
    settings() = {};
}

HostValue DesktopHost::call(const HostMethod& method, const HostArguments& arguments) {
    using namespace methods;
    // Methods are told apart by the text of their names, not by address.
    const auto is = [&](const HostMethod& other) { return std::string_view(method.name) == other.name; };
    const auto text = [&] { return std::get<std::string>(arguments.at(0)); };
    report(method.name, arguments);

    if (is(kIsInternetConnected)) return isOnline_;
    if (is(kIsRewardVideoAvailable)) return keys::isRVideoLoaded.get() == kAdLoaded;
    if (is(kIsAssetDownloading)) return !pendingPacks_.empty();
    if (is(kGetTotalDuration)) return audio().duration(text());

    if (is(kShowVideoAd) || is(kShowIsVideoAd)) {
        // No video plays: the reward arrives inside this call, before it returns.
        if (keys::isRVideoLoaded.get() == kAdLoaded) entries::getReward(1);
    } else if (is(kShowInterstitialAd) || is(kShowIsInterstitialAd)) {
        entries::FullAdClosedCallback();
    } else if (is(kOpenMoreAppUrl)) {
        openLink(text());
    } else if (is(kInAppReview) || is(kRateThisApp)) {
        showNotice("Thank you!");
    } else if (is(kDownloadAssetPack)) {
        queuePacks(std::get<std::vector<std::string>>(arguments.at(0)));
    } else if (is(kExitApp)) {
        quit();
    }
    // A method that matches nothing above also ends here, reported but otherwise without effect.
    return {};
}

void DesktopHost::apply(const Override& setting) {
    // A key is tried as a named setting, then as one of the host's own two, and only then goes to
    // the store.
    const auto names = settingNames();
    const auto named = std::ranges::find(names, setting.key, &SettingName::name);
    if (named != names.end()) {
        settings().*named->field = setting.text;
    } else if (setting.key == "online") {
        // Anything but "false" and "0" means online, so online=no leaves it on.
        isOnline_ = setting.text != "false" && setting.text != "0";
    } else if (setting.key == "assetPacksFolder") {
        packsFolder_ = setting.text;
    } else {
        writeOverride(setting);
        // Written a second time one step later, after the launch has cleared it. The lambda copies
        // `setting`, since the reference may be gone by then.
        if (isClearedAtLaunch(setting.key)) afterSteps(1, [setting] { writeOverride(setting); });
    }
}

void DesktopHost::afterSteps(int steps, std::function<void()> work) {
    // Posts itself again with one step fewer: 3 becomes 2, then 1, and the third run does the
    // work. `alive` is tested before `this` is used.
    director().post([this, alive = std::weak_ptr(alive_), steps, work = std::move(work)] {
        if (alive.expired()) return;
        if (steps > 1) return afterSteps(steps - 1, work);
        work();
    });
}

void DesktopHost::report(const std::string& method, const HostArguments& arguments) const {
    logDebug("Host: %s", method.c_str());
    if (observer_) observer_(method, arguments);
}

void DesktopHost::queuePacks(const std::vector<std::string>& packs) {
    // Only an idle host starts a chain. Packs that are asked for during a delivery join it and
    // arrive with the rest at 100; a second chain would mix its percentages with the first.
    const bool wasIdle = pendingPacks_.empty();
    for (const std::string& pack : packs) {
        if (std::ranges::count(pendingPacks_, pack) == 0) pendingPacks_.push_back(pack);
    }
    if (wasIdle && !packs.empty()) advanceDelivery(0);
}

void DesktopHost::advanceDelivery(int percent) {
    entries::getDownloadPercentage(std::to_string(percent));
    // Early, because the game asks again for a pack that was cancelled near its end, and would for ever.
    if (std::erase_if(pendingPacks_, [this](const std::string& pack) { return folderOf(pack).empty(); }) >
        0) {
        // Called once, however many packs were dropped in this round. Those with a folder stay
        // queued.
        entries::downLoadCancelCallback(true);
    }
    if (pendingPacks_.empty()) return;
    if (percent < 100) {
        return afterSteps(kStepsPerReport, [this, percent] { advanceDelivery(percent + kPercentPerReport); });
    }
    for (const std::string& pack : pendingPacks_) deliver(pack);
    // The download counts as running until the game has heard how it ended.
    afterSteps(1, [this] { pendingPacks_.clear(); });
}

std::string DesktopHost::folderOf(const std::string& pack) const {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path folder = fs::absolute(fs::path(packsFolder_) / pack, error);
    if (packsFolder_.empty()) {
        // The desktop's resources hold every level, so its own packs are empty.
        folder = files().writablePath("packs/" + pack);
        fs::create_directories(folder, error);
    }
    // A folder that could not be created is caught here too, since the calls above put their
    // errors in `error` instead of throwing.
    if (fs::is_directory(folder, error)) return folder;
    logWarning("There is no asset pack at %s", folder.c_str());
    return {};
}

void DesktopHost::deliver(const std::string& pack) const {
    const std::string folder = folderOf(pack);
    // The path is stored before the flag, so whoever sees the pack as downloaded can already find
    // its folder.
    keys::AssetPackPath(pack).write(folder);
    keys::AssetPackDownload(pack).set(true);
    entries::AssetPackSearchPath(folder);
}

}  // namespace wembleton
