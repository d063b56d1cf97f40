// A promoted app's icon, which is the only picture that comes from the web.
// Seeds: LocalAds_AD.png LocalAds_DownloadIcon.png

#include <cstdlib>

#include "fuzz_target.h"
#include "promotion/app_icons.h"

namespace wembleton {

void fuzz(std::string_view bytes) {
    const auto icon = decodeIcon(bytes);
    if (icon && (icon->width > kLongestIconSide || icon->height > kLongestIconSide)) std::abort();
}

}  // namespace wembleton
