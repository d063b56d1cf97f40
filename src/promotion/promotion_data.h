#pragma once

// The list of the publisher's other apps: fetched at the launch, stored, and filed for the ads.

#include <string_view>
#include <vector>

#include "promotion/promoted_app.h"

namespace wembleton {

/// The length of "{}". A shorter text counts as none.
inline constexpr std::size_t kShortestPromotionText = 2;

/// Fetches the list and then its icons. A failure is not retried.
void DownloadMoreAppJson(const std::string& address);

/// Fills `MoreAppDetailsNew` and `PrimaryAppDetailsNew` while either is empty. A list that arrives
/// after that takes effect at the next launch.
void setupMoreAppsMap();

/// The list received since the launch, else the stored one, else the content of that resource file.
std::string promotionText(std::string_view fallbackFile);
/// Files the apps, this game apart, under their value of `groupBy`, and asks for their icons.
AppGroups fileApps(const std::vector<PromotedApp>& apps, MoreAppDetail groupBy);
/// Asks for the icon of an app that has an id.
void fetchIconOf(const PromotedApp& app);

}  // namespace wembleton
