#pragma once

// The reading of promotion texts. They come from the web, so nothing in them is trusted: a member of
// the wrong type is left out, and so is an app whose id could not safely name a file.

#include <optional>
#include <string_view>
#include <vector>

#include "promotion/promoted_app.h"

namespace wembleton {

/// Every app costs a download and every text a layout, so both are bounded. What lies beyond is left out.
inline constexpr std::size_t kMostAppsInAList = 200;
inline constexpr std::size_t kLongestAppDetail = 2048;

struct PromotionList {
    std::vector<PromotedApp> primaryApps;
    std::vector<PromotedApp> moreApps;
};

/// The service's format. None when the text is no JSON.
std::optional<PromotionList> readPromotionList(std::string_view text);
/// The More Games screen's format: an array of apps, whose details are all taken as they stand.
std::optional<std::vector<PromotedApp>> readAppArray(std::string_view text);

/// Whether the text may become part of a file name, a stored key and a link.
bool isSafeAppId(std::string_view id);
/// The JSON member that a detail is read from; "" if there is none.
const char* getMoreAppJsonMemberName(MoreAppDetail field);

}  // namespace wembleton
