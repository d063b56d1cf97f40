// The list of promoted apps, which comes from the web. Only the reading runs: nothing is fetched.
// Seeds: LocalAds.json MoreApp.json

#include <cstdlib>

#include "fuzz_target.h"
#include "promotion/promotion_reader.h"

namespace wembleton {
namespace {

void check(const std::vector<PromotedApp>& apps) {
    using namespace std::string_view_literals;
    if (apps.size() > kMostAppsInAList) std::abort();
    for (const PromotedApp& app : apps) {
        if (app.get(MAPP_APPID).find_first_of("/\\%&?# \0"sv) != std::string::npos) std::abort();
        if (app.get(MAPP_ANDROIDICONURL).find('\0') != std::string::npos) std::abort();
    }
}

}  // namespace

void fuzz(std::string_view bytes) {
    if (const auto list = readPromotionList(bytes)) {
        check(list->primaryApps);
        check(list->moreApps);
    }
    if (const auto apps = readAppArray(bytes)) check(*apps);
}

}  // namespace wembleton
