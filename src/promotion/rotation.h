#pragma once

// Which app the in-house ads promote now.

#include "promotion/promoted_app.h"

namespace wembleton {

/// Gives the next app its turn. Unless `quiet`, the ads on the screen are told to show it.
void ChangeCurrentLocalAds(bool quiet);

/// Of the app whose turn it is. What that one lacks is taken from the primary app.
std::string getLocalAdsDetail(MoreAppDetail field);
/// Of the first primary app that has this detail; else "".
std::string getPrimaryAdsDetail(MoreAppDetail field);

}  // namespace wembleton
