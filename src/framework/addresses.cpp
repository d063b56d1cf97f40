/*
 * Joins settings kept in one process-wide object into web addresses, afresh at each call, so a
 * changed setting shows in the next address asked for.
 */
#include "framework/addresses.h"

namespace wembleton {
namespace {

std::string urlOf(const std::string& service, const char* path, const std::string& id,
                  const char* tail = "") {
    // The path always has text, so without this check a half-set address would look usable.
    if (service.empty() || id.empty()) return {};
    return service + path + id + tail;
}

}  // namespace

std::string Addresses::promotionListUrl() const {
    return urlOf(promotionService, "/api/get-sub-app-details/", promotionAppId, "/?format=json");
}

std::string Addresses::promotionPageUrl() const {
    return urlOf(promotionService, "/promotion/", promotionAppId);
}

std::string Addresses::supportChannelUrl() const {
    return urlOf(messagingService, "/channel/", messagingChannelId);
}

Addresses& addresses() {
    static Addresses settings;
    return settings;
}

}  // namespace wembleton
