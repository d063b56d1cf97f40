/*
 * Adds a bar for each stripe, one z below the bar before it, so that older stripes cover the lower
 * part of newer ones.
 */
#include "levels/slushy_icecandy/ice_candy/stripes.h"

#include "levels/slushy_icecandy/ice_candy/candy_globals.h"

namespace wembleton {

ProgressBar* CandyStripes::addStripe(int flavour, int level) {
    if (flavour < 1 || flavour > std::ssize(kCandyFlavours)) return nullptr;
    // Levels above 100 count as 100, so once the latest bar is full, a stripe at 105 is refused.
    if (latest_ && latest_->percent() >= std::min(level, 100)) return nullptr;

    const std::string picture =
        picturePrefix_ + format("%s_c%d.png", kCandyFlavours[flavour - 1].name, which_candy);
    latest_ = addChild(make<ProgressBar>(picture, FillFrom::Bottom), latest_ ? latest_->z() - 1 : 0);
    latest_->setPercent(level);
    return latest_;
}

}  // namespace wembleton
