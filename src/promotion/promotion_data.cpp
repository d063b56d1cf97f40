/*
 * Carries the list of promoted apps from the web to the maps that the ads read. A response is kept
 * in memory and in the stored keys, and its icons are requested at once. promotionText() later
 * picks the best text at hand, and setupMoreAppsMap() parses it, files both lists, fills the
 * rotation and picks the first app to show.
 */
#include "promotion/promotion_data.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "host/settings.h"
#include "host/stored_keys.h"
#include "promotion/app_icons.h"
#include "promotion/promotion_globals.h"
#include "promotion/promotion_links.h"
#include "promotion/promotion_reader.h"
#include "promotion/rotation.h"

namespace wembleton {

using namespace engine;

namespace {

constexpr const char* kStandInIcon = "MoreGamesIconButton1515.png";
constexpr std::size_t kShortestRotatedId = 2;

// An id counts as this game's if it contains the package id anywhere, so with "com.a.b" as its own
// id, "com.a.b.pro" is left out too. The check for an empty own id is needed because an empty text
// is found in every id.
bool isThisGame(const PromotedApp& app) {
    const std::string& ownId = settings().packageId;
    return !ownId.empty() && app.get(MAPP_APPID).find(ownId) != std::string::npos;
}

// Ids are not compared with those already present, so an app on both lists gets two turns in each
// round.
void addToRotation(const std::vector<PromotedApp>& apps) {
    for (const PromotedApp& app : apps) {
        const std::string id = app.get(MAPP_APPID);
        if (id.size() >= kShortestRotatedId && !isThisGame(app)) Str_LocalAdsList.push_back(id);
    }
}

void receiveList(const HttpResponse& response) {
    if (!response.succeeded()) return;
    logDebug("##MoreAppIcon Response 1");
    logDebug("##MoreAppIcon Response 1.1---%s", response.body.c_str());
    // Cuts the body at its first null character. Without one, find() gives npos and the whole body
    // is kept.
    MoreAppJsonContent = response.body.substr(0, response.body.find('\0'));
    // A body this short stays in the global but is not stored. promotionText() passes over it by
    // the same length test.
    if (MoreAppJsonContent.size() < kShortestPromotionText) return;

    if (const auto list = readPromotionList(MoreAppJsonContent)) {
        // Asking for the icons now gives them time to be cached before the apps are next filed,
        // which is when the picture of each is chosen.
        for (const PromotedApp& app : list->moreApps) fetchIconOf(app);
        for (const PromotedApp& app : list->primaryApps) fetchIconOf(app);
    }
    keys::MoreAppJsonContent.set(MoreAppJsonContent);
}

}  // namespace

void DownloadMoreAppJson(const std::string& address) {
    logDebug("##MoreAppIcon ProfilePic 0 ");
    if (!isFetchable(address)) return;
    logDebug("##MoreAppIcon ProfilePic 3");
    httpGet(address, receiveList);
}

void setupMoreAppsMap() {
    if (!MoreAppDetailsNew.empty() && !PrimaryAppDetailsNew.empty()) return;
    const auto list = readPromotionList(promotionText("LocalAds.json"));
    if (!list) return;

    MoreAppDetailsNew = fileApps(list->moreApps, MAPP_CATEGORY);
    PrimaryAppDetailsNew = fileApps(list->primaryApps, MAPP_PRIMARYTYPE);
    // The maps can be filed more than once, but the rotation is filled only while empty, so a
    // repeat does not add the ids again.
    if (Str_LocalAdsList.empty()) {
        addToRotation(list->primaryApps);
        addToRotation(list->moreApps);
    }
    // The turn is counted in a stored key, so a new launch goes on from the app after the last one
    // shown.
    ChangeCurrentLocalAds(true);
}

std::string promotionText(std::string_view fallbackFile) {
    if (MoreAppJsonContent.size() >= kShortestPromotionText) return MoreAppJsonContent;
    std::string stored = keys::MoreAppJsonContent.get();
    if (stored.size() >= kShortestPromotionText) return stored;
    return files().read(fallbackFile).value_or("");
}

AppGroups fileApps(const std::vector<PromotedApp>& apps, MoreAppDetail groupBy) {
    AppGroups groups;
    // Taken by copy, because the app gets its picture name here and is then moved into its group.
    for (PromotedApp app : apps) {
        if (isThisGame(app)) continue;
        fetchIconOf(app);
        app.set(MAPP_IMAGENAME, cachedIconOr(app.get(MAPP_APPID), kStandInIcon));
        auto& group = groups[app.get(groupBy)];
        // Numbers run from 1 within each group: the third app filed gets "3". An app that lacks
        // the `groupBy` detail lands in the group named "".
        group.emplace(std::to_string(group.size() + 1), std::move(app));
    }
    return groups;
}

void fetchIconOf(const PromotedApp& app) {
    const std::string id = app.get(MAPP_APPID);
    if (!id.empty() && app.has(MAPP_ANDROIDICONURL)) DownloadMoreAppAppIcon(id, app.get(MAPP_ANDROIDICONURL));
}

}  // namespace wembleton
