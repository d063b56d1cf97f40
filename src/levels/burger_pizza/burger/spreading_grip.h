#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// A finger's hold on a tool that works far from its handle. A small child rubs the food with the finger
/// instead, and then the tool slips along until its working end is under the finger.
class SpreadingGrip {
public:
    /// `reach` leads from the handle to the working end.
    explicit SpreadingGrip(Vec2 reach = {}) : reach_(reach) {}

    /// One move of the finger. Places the tool and answers the box of its working end.
    Rect follow(Node* tool, Vec2 finger, const Rect& food);

private:
    Vec2 reach_;
    bool isHeldByEnd_ = false;
    /// From the finger to the handle, as shown.
    Vec2 slip_;
};

}  // namespace wembleton
