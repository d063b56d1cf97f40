/*
 * Tracks two measures of progress for each brush move, the layer's opacity and the spots not yet
 * visited, and reports the layer as spread when either goes far enough.
 */
#include "levels/shared/rub_to_cover.h"

namespace wembleton {
namespace {

constexpr Size kBrushSize{50, 50};
constexpr Size kSpotSize{25, 25};
constexpr int kNearlyOpaque = 251;

}  // namespace

// The spots are copied here; afterwards only their count is read from the rules.
RubToCover::RubToCover(Node* layer, const Rules& rules)
    : layer_(layer), rules_(rules), bareSpots_(rules.spots.begin(), rules.spots.end()) {}

Rect RubToCover::brushAt(Vec2 center) {
    return Rect::around(center, kBrushSize);
}

bool RubToCover::rub(const Rect& brush) {
    if (brush.intersects(layer_->box())) {
        layer_->setOpacity(std::min(255, layer_->opacity() + rules_.opacityPerMove));
    }
    // A spot counts when the brush's centre comes within 37.5 of it on both axes, half of 50 plus
    // half of 25. It is struck off, so rubbing it again adds nothing.
    std::erase_if(bareSpots_, [&](Vec2 spot) { return brush.intersects(Rect::around(spot, kSpotSize)); });

    const std::size_t covered = rules_.spots.size() - bareSpots_.size();
    if (covered < rules_.spotsNeeded && layer_->opacity() < kNearlyOpaque) return false;
    layer_->setOpacity(255);
    return true;
}

}  // namespace wembleton
