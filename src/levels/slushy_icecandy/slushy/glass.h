#pragma once

#include "framework/prelude.h"

namespace wembleton {

inline constexpr int kGlassCount = 5;
/// Where the glass stands on its plate.
inline constexpr Vec2 kGlassPlace{374, 392};

/// An empty glass in three layers. Whatever it holds is added to the same parent, between the back
/// and the front.
class Glass {
public:
    static constexpr int kContentsZ = 3;
    static constexpr int kFrontZ = 5;

    Glass() = default;
    Glass(Node* parent, int shape, Vec2 position, float scale = 1, int frontZ = kFrontZ);

    /// 1 to `kGlassCount`.
    void setShape(int shape);
    void setVisible(bool visible);

private:
    Sprite* shadow_ = nullptr;
    Sprite* back_ = nullptr;
    Sprite* front_ = nullptr;
};

}  // namespace wembleton
