#pragma once

#include "framework/toolkit.h"

namespace wembleton {

/// The stove, the pan on it and the fat in the pan. Its pieces are children of the view, because the
/// patty and the spatula go between them.
class FryingPan {
public:
    static constexpr Vec2 kMiddle{375, 590};
    static constexpr Vec2 kPoolPlace{378, 590};
    static constexpr Vec2 kOilPlace{378, 585};
    static constexpr Rect kBowl = Rect::around({371, 596}, {275, 200});
    /// Of what lies in the pan.
    static constexpr int kContentsZ = 2;

    explicit FryingPan(Node* view);

    Sprite* stoveSwitch() const { return switch_; }
    /// Calls `hot` when the flame is fully up.
    void switchOn(Callback hot);
    void switchOff();

    /// Calls `melted` when the block has become a pool, which then turns into hot oil.
    void melt(Node* butter, Callback melted);
    void startSizzling();
    /// One stir's worth of the oil goes into the patty. Answers whether the pan is dry.
    bool soakUpOil();

private:
    void addFat();
    void turnButterToOil();

    Node* view_;
    Sprite* flame_ = nullptr;
    Sprite* switch_ = nullptr;
    Sprite* lamp_ = nullptr;
    Sprite* pool_ = nullptr;
    Sprite* oil_ = nullptr;
    Sprite* rim_ = nullptr;
    ParticleSystem* butterBubbles_ = nullptr;
    std::vector<ParticleSystem*> oilBubbles_;
    ParticleSystem* smoke_ = nullptr;
    ParticleSystem* steam_ = nullptr;
    LoopingSound stoveSound_;
    LoopingSound sizzleSound_;
};

}  // namespace wembleton
