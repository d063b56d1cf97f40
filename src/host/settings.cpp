/*
 * Keeps the one shared set of publisher settings, maps outside names to its fields and builds
 * links from them.
 */
#include "host/settings.h"

namespace wembleton {
namespace {

// The outside name and the field can differ in case, as `messagingChannelLink` does.
constexpr SettingName kSettingNames[] = {
    {"promotionService", &Settings::promotionService},
    {"promotionId", &Settings::promotionId},
    {"storeService", &Settings::storeService},
    {"packageId", &Settings::packageId},
    {"messagingChannelLink", &Settings::MessagingChannelLink},
    {"privacyPolicyLink", &Settings::privacyPolicyLink},
};

std::string linkTo(std::string service, const std::string& path) {
    if (service.ends_with('/')) service.pop_back();
    return service.empty() ? service : service + path;
}

}  // namespace

std::string Settings::promotionListLink() const {
    return linkTo(promotionService, "/api/get-sub-app-details/" + promotionId + "/?format=json");
}

std::string Settings::PromotionPageLink() const {
    return linkTo(promotionService, "/promotion/" + promotionId);
}

std::string Settings::storePageLink(std::string_view package) const {
    return linkTo(storeService, "/store/apps/details?id=" + std::string(package));
}

std::span<const SettingName> settingNames() {
    return kSettingNames;
}

// Created at the first call; callers share and may change it.
Settings& settings() {
    static Settings instance;
    return instance;
}

}  // namespace wembleton
