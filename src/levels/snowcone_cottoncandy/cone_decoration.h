#pragma once

#include "levels/snowcone_cottoncandy/decoration_step.h"

namespace wembleton {

/// The snow cone's last step: sprinkles, candies, stickers and a spoon.
class Phase4_Part5 : public DecorationStep {
public:
    Phase4_Part5();

protected:
    void Create_PlayArea() override;
    RenderTexture* cropebackground() override;
    void showAccessory(int stage, int item) override;

private:
    void addIce();

    Sprite* cone_ = nullptr;
    Sprite* ice_ = nullptr;
    /// The shape that the ice on show has.
    int shape_ = 0;
    Sprite* spoon_ = nullptr;
};

}  // namespace wembleton
