/*
 * Finds the largest scale, up to 1, at which the whole grid fits the table in both directions,
 * then turns slot numbers into card centers. The constructor fixes the scaled card size once, and
 * `centerOf` shares out the room left over as equal gaps.
 */
#include "minigames/memory/card_layout.h"

#include <algorithm>

namespace wembleton {
namespace {

constexpr Size kTable{768, 745};
constexpr float kTableBottom = 100;
/// The least gap between cards and around them, as a share of a card.
constexpr float kLeastGap = 0.1f;

// Five columns need 5 + 0.1 * 6 = 5.6 card widths, so a picture wider than 768 / 5.6, about 137,
// has to shrink.
float scaleThatFits(float room, float card, int count) {
    return room / (card * (count + kLeastGap * (count + 1)));
}

// With 4 cards of 120 in a room of 768 the gap is 288 / 5 = 57.6, so place 0 is centered at 117.6.
float centerAlong(float room, float card, int count, int place) {
    const float gap = (room - card * count) / (count + 1);
    return card * place + gap * (place + 1) + card / 2;
}

}  // namespace

CardLayout::CardLayout(MemoryRules::Grid grid, Size cardPicture)
    : grid_(grid),
      scale_(std::min({1.0f, scaleThatFits(kTable.width, cardPicture.width, grid.columns),
                       scaleThatFits(kTable.height, cardPicture.height, grid.rows)})),
      card_(cardPicture * scale_) {}

Vec2 CardLayout::centerOf(int slot) const {
    return {centerAlong(kTable.width, card_.width, grid_.columns, slot % grid_.columns),
            kTableBottom + centerAlong(kTable.height, card_.height, grid_.rows, slot / grid_.columns)};
}

}  // namespace wembleton
