#pragma once

#include <array>

#include "framework/prelude.h"

namespace wembleton::cupcake {

inline constexpr int kNoItem = -1;

/// The panels of the decoration, in the order in which they are offered.
enum Panel { kCreams, kSprinkles, kFruits, kToppings, kPanelCount };

/// A piece on a cake, and the item of its panel that it shows.
struct Piece {
    Sprite* sprite = nullptr;
    int item = kNoItem;
};

struct Cup {
    /// The shadow, which carries all the rest. It is hidden until the place has a mold.
    Sprite* holder = nullptr;
    Sprite* cake = nullptr;
    Sprite* moldBack = nullptr;
    Sprite* moldFront = nullptr;
    Piece cream, fruit, topping;
    bool isFilled = false;
    bool isSprinkled = false;

    bool hasMold() const { return holder->isVisible(); }
    /// Whether it has had something from that panel.
    bool has(Panel panel) const {
        switch (panel) {
            case kCreams: return cream.item != kNoItem;
            case kSprinkles: return isSprinkled;
            case kFruits: return fruit.item != kNoItem;
            default: return topping.item != kNoItem;
        }
    }
};

/// What carries the two cups from the molds to the end: the tray, and at the last stage a plate.
struct Tray {
    Sprite* sprite = nullptr;
    Sprite* back = nullptr;
    std::array<Cup, 2> cups;
};

}  // namespace wembleton::cupcake
