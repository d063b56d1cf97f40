/*
 * Checks the scheme of addresses to fetch, and opens store pages with an optional referrer.
 */
#include "promotion/promotion_links.h"

#include <strings.h>

#include "engine/core/log.h"
#include "framework/shortcuts.h"

namespace wembleton {
namespace {

/// The 24 is this game's number among the publisher's.
constexpr const char* kReferrer = "&referrer=utm_source%3D24";

bool hasScheme(const std::string& address, std::string_view scheme) {
    return strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

bool isFetchable(const std::string& address) {
    if (address.empty()) return false;
    engine::logDebug("##MoreAppIcon ProfilePic 2 : %s", address.c_str());
    return hasScheme(address, "http://") || hasScheme(address, "https://");
}

void openStorePage(const std::string& link, std::string_view placement) {
    if (link.empty()) return;
    // The referrer begins with an ampersand, so the link must already have a query. The placement
    // "primaryicon" adds "&referrer=utm_source%3D24primaryicon".
    OpenURL(placement.empty() ? link : link + kReferrer + std::string(placement));
}

}  // namespace wembleton
