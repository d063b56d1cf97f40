// The asset packs of `demoClass`: levels whose files the host has to fetch first.

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "host/demo_class.h"
#include "host/host_globals.h"
#include "host/host_methods.h"
#include "host/links.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

using namespace engine;

void askToGoOnline(Node* parent) {
    links().showAlert(parent, "Please, turn on the internet connection to continue playing!",
                      AlertKind::NoInternet);
}

}  // namespace

void demoClass::downloadAssetPack(const std::vector<std::string>& packs) {
    if (!keys::IsAssetPackEnable.get()) return;
    // Both are reset before the host is asked, so that nothing left by an earlier download passes
    // for the state of this one.
    isDownloadCancel = false;
    DW_Percentage = 0;
    callHost(methods::kDownloadAssetPack, {packs});
}

bool demoClass::isAssetDownloading() {
    // While packs are switched off the host is not asked at all.
    return keys::IsAssetPackEnable.get() && askHost<bool>(methods::kIsAssetDownloading);
}

bool demoClass::isCheckAssetsDownloaded(const std::string& pack) {
    // Delivery is read from a stored flag for each pack, not asked of the host.
    return !keys::IsAssetPackEnable.get() || keys::AssetPackDownload(pack).get();
}

// The order of the cases matters. A missing pack without a connection brings the alert; then any
// running download brings the popup, even if this pack is already there; then a missing pack is
// fetched. Only a delivered pack with no download running, or packs being switched off, lets the
// caller go on.
bool demoClass::DownloadSingleAssetPack(Node* node, const std::string& pack, float delay) {
    if (!keys::IsAssetPackEnable.get()) return false;
    logDebug("AssetPack DownloadSingleAssetPack Cpp 1.0");

    const bool isMissing = !isCheckAssetsDownloaded(pack);
    if (!CheckInternetConnection() && isMissing) {
        logDebug("AssetPack DownloadSingleAssetPack Cpp 1.2");
        node->after(delay, [node] { askToGoOnline(node); });
    } else if (isAssetDownloading()) {
        logDebug("AssetPack DownloadSingleAssetPack Cpp 1.1");
        node->after(delay, [node] { links().showAssetDownload(node); });
    } else if (isMissing) {
        logDebug("AssetPack DownloadSingleAssetPack Cpp 1.3 --- %s", pack.c_str());
        // The download starts after `delay` too, so it has not begun when this method returns. The
        // pack's name is captured by copy because the caller's string may be gone by then.
        node->after(delay, [node, pack] {
            downloadAssetPack({pack});
            links().showAssetDownload(node);
        });
    } else {
        logDebug("AssetPack DownloadSingleAssetPack Cpp 2.0");
        return false;
    }
    return true;
}

void demoClass::DeleteAssetPack(const std::string& pack) {
    if (keys::IsAssetPackEnable.get()) callHost(methods::kDeleteAssetPack, {pack});
}

std::string demoClass::getAssetPackState() {
    const HostValue answer = callHost(methods::kGetAssetPackState);
    logDebug("AssetPack getAssetPackState Cpp 1.0");
    // An answer that is not a string leaves the last known state in place, and that is what the
    // caller gets.
    if (const auto* state = std::get_if<std::string>(&answer)) {
        logDebug("AssetPack getAssetPackState Cpp 1.1");
        AssetPackState = *state;
        logDebug("AssetPack getAssetPackState Cpp 1.2 --- %s", state->c_str());
    }
    return AssetPackState;
}

}  // namespace wembleton
