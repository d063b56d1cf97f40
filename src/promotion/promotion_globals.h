#pragma once

// What is known of the publisher's other apps, for the life of the process. Frame thread only.

#include <vector>

#include "promotion/promoted_app.h"

namespace wembleton {

/// The list that has been received since the launch, if any.
extern std::string MoreAppJsonContent;

/// By category.
extern AppGroups MoreAppDetailsNew;
/// By primary type.
extern AppGroups PrimaryAppDetailsNew;

/// The ids of the apps that the in-house ads show in turn, and the one whose turn it is.
extern std::vector<std::string> Str_LocalAdsList;
extern std::string Str_CurrentLocalAds;

/// For each app whose icon is being fetched, the address that its cached icon came from.
extern std::map<std::string, std::string> iconsUnderWay;

/// Gives everything above the value it has in a new process.
void resetPromotionGlobals();

}  // namespace wembleton
