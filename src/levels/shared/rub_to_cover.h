#pragma once

#include <span>

#include "framework/prelude.h"

namespace wembleton {

/// Butter or sauce that shows more with every move of a brush over it. It is spread once the brush
/// has been nearly everywhere or, for a child who rubs one spot, once it is opaque.
class RubToCover {
public:
    struct Rules {
        /// The places to visit, in the space of the layer's parent.
        std::span<const Vec2> spots;
        std::size_t spotsNeeded = 0;
        int opacityPerMove = 0;
    };

    /// `layer` starts transparent.
    RubToCover(Node* layer, const Rules& rules);

    /// The box that a brush covers.
    static Rect brushAt(Vec2 center);
    /// One move of the brush. Answers whether the layer is spread, which leaves it opaque.
    bool rub(const Rect& brush);

private:
    Node* layer_;
    Rules rules_;
    std::vector<Vec2> bareSpots_;
};

}  // namespace wembleton
