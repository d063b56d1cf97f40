/*
 * Steps through the rotation and answers what the current app's details are. The turn is a stored
 * counter that selects an id, and a lookup searches the filed maps for the app with that package.
 * A detail not found there comes from the primary apps.
 */
#include "promotion/rotation.h"

#include "host/stored_keys.h"
#include "promotion/promotion_globals.h"

namespace wembleton {
namespace {

bool isCurrent(const PromotedApp& app) {
    // A missing package reads as "", which would equal the current id before any turn is given, so
    // has() is asked first.
    return app.has(MAPP_ANDROIDPACKAGE) && app.get(MAPP_ANDROIDPACKAGE) == Str_CurrentLocalAds;
}

bool isPrimary(const PromotedApp& app) {
    if (!app.has(MAPP_PRIMARYTYPE)) return false;
    const std::string type = app.get(MAPP_PRIMARYTYPE);
    // With a single group there is nothing to tell apart, so its apps count whatever their type is
    // called.
    const bool isOnlyType = PrimaryAppDetailsNew.size() < 2;
    return isOnlyType || type.find("primary") != std::string::npos ||
           type.find("Primary") != std::string::npos;
}

std::string firstDetail(const AppGroups& groups, bool (*counts)(const PromotedApp&), MoreAppDetail field) {
    for (const auto& [key, group] : groups) {
        for (const auto& [number, app] : group) {
            // Apps whose detail is empty are passed over, so two calls for different fields may be
            // answered by different apps.
            if (counts(app) && !app.get(field).empty()) return app.get(field);
        }
    }
    return {};
}

}  // namespace

void ChangeCurrentLocalAds(bool quiet) {
    const int last = keys::CurrentLocalAdsCounter.get();
    // Turns count from 1. With three ids, 0 leads to 1, 1 to 2, 2 to 3, and 3 back to 1. A stored
    // turn beyond a list that has since become shorter also restarts at 1.
    const int turn = last >= 1 && last < std::ssize(Str_LocalAdsList) ? last + 1 : 1;
    keys::CurrentLocalAdsCounter.set(turn);
    if (Str_LocalAdsList.empty()) return;

    Str_CurrentLocalAds = Str_LocalAdsList[turn - 1];
    if (!quiet) keys::IsLocalAdRefreshed.set(true);
}

std::string getLocalAdsDetail(MoreAppDetail field) {
    const std::string detail = firstDetail(MoreAppDetailsNew, isCurrent, field);
    return detail.empty() ? getPrimaryAdsDetail(field) : detail;
}

std::string getPrimaryAdsDetail(MoreAppDetail field) {
    return firstDetail(PrimaryAppDetailsNew, isPrimary, field);
}

}  // namespace wembleton
