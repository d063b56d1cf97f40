/*
 * Defines the state that the promotion code shares, and one function that empties it. A variable
 * added here needs its own line in resetPromotionGlobals().
 */
#include "promotion/promotion_globals.h"

namespace wembleton {

std::string MoreAppJsonContent;
AppGroups MoreAppDetailsNew;
AppGroups PrimaryAppDetailsNew;
std::vector<std::string> Str_LocalAdsList;
std::string Str_CurrentLocalAds;
std::map<std::string, std::string> iconsUnderWay;

void resetPromotionGlobals() {
    MoreAppJsonContent.clear();
    MoreAppDetailsNew.clear();
    PrimaryAppDetailsNew.clear();
    Str_LocalAdsList.clear();
    Str_CurrentLocalAds.clear();
    iconsUnderWay.clear();
}

}  // namespace wembleton
