/*
 * Fetches the promoted apps' icons, shrinks them and caches them as one file per app id. The
 * stored address of an app says which icon its file holds or is about to hold, and it is set
 * before the request goes out. Meanwhile iconsUnderWay keeps the address from before, so that
 * receiveIcon() can put it back when the fetch or the save fails.
 */
#include "promotion/app_icons.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "framework/saved_files.h"
#include "host/stored_keys.h"
#include "promotion/promotion_globals.h"
#include "promotion/promotion_links.h"
#include "promotion/promotion_reader.h"

namespace wembleton {

using namespace engine;

namespace {

/// "" for an id that might lead out of the writable folder.
std::string iconPath(const std::string& id) {
    return isSafeAppId(id) ? files().writablePath(id + saved::kAppIconEnding) : "";
}

/// Each pixel is the mean of the four that it replaces.
Image halved(const Image& image) {
    Image half((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // With an odd height the last row has no partner and is counted twice, and columns go the
        // same way. A 5 x 3 picture becomes 3 x 2.
        const int nextY = std::min(2 * y + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int nextX = std::min(2 * x + 1, image.width - 1);
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                const int sum = image.at(2 * x, 2 * y).*channel + image.at(nextX, 2 * y).*channel +
                                image.at(2 * x, nextY).*channel + image.at(nextX, nextY).*channel;
                half.at(x, y).*channel = static_cast<std::uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

bool saveIcon(const std::string& id, std::string_view bytes) {
    logDebug("##MoreAppIcon Response 1");
    const std::optional<Image> icon = decodeIcon(bytes);
    logDebug("##MoreAppIcon Response 2");
    const bool isSaved = icon && savePng(*icon, iconPath(id), Channels::Rgb);
    logDebug("##MoreAppIcon save file %s", isSaved ? "success" : "failure");
    return isSaved;
}

void receiveIcon(const std::string& id, const std::string& address, const HttpResponse& response) {
    const auto storedAddress = keys::AppIconUrl(id);
    // An answer counts only if its address is still the stored one. When a second address is asked
    // for before the first has answered, the first answer is dropped here and the entry stays for
    // the second.
    const bool isStillWanted = storedAddress.get() == address && iconsUnderWay.contains(id);
    if (!isStillWanted) return;

    // Otherwise the old icon would pass for the new one from now on.
    if (!response.succeeded() || !saveIcon(id, response.body)) storedAddress.set(iconsUnderWay[id]);
    iconsUnderWay.erase(id);
}

}  // namespace

std::string cachedIconOr(const std::string& id, const std::string& otherwise) {
    const std::string path = iconPath(id);
    return files().exists(path) ? path : otherwise;
}

void DownloadMoreAppAppIcon(const std::string& id, const std::string& address) {
    logDebug("##MoreAppIcon ProfilePic 0 ");
    const std::string path = iconPath(id);
    if (path.empty()) return;

    const auto storedAddress = keys::AppIconUrl(id);
    // The address alone is not enough: if the file has gone and no request is under way, the icon
    // is fetched again.
    if (storedAddress.get() == address && (files().exists(path) || iconsUnderWay.contains(id))) return;
    if (!isFetchable(address)) return;

    logDebug("##MoreAppIcon ProfilePic 3");
    // An entry that is already there is kept, as it holds the address of the icon on disk. If A is
    // cached and B and then C are asked for, the entry stays A, and a failure of C restores A, so
    // a later call tries again.
    iconsUnderWay.try_emplace(id, storedAddress.get());
    storedAddress.set(address);
    // Both records are in place before the request starts, so an answer finds them however soon it
    // comes.
    httpGet(address, [id, address](const HttpResponse& response) { receiveIcon(id, address, response); });
}

std::optional<Image> decodeIcon(std::string_view bytes) {
    // The claimed size is checked before anything is unpacked.
    const std::optional<Size> size = probeImage(bytes);
    if (!size || std::max(size->width, size->height) > kLongestIconSide) return std::nullopt;

    // Halving goes on until the longer side is at most 600: 4096 becomes 2048, 1024 and then 512,
    // while 601 becomes 301.
    std::optional<Image> icon = decodeImage(bytes);
    while (icon && std::max(icon->width, icon->height) > kLongestCachedIconSide) icon = halved(*icon);
    return icon;
}

}  // namespace wembleton
