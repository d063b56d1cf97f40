#pragma once

#include "levels/snowcone_cottoncandy/decoration_step.h"
#include "levels/snowcone_cottoncandy/floss_stick.h"

namespace wembleton {

/// The cotton candy's last step: sprinkles, candies, a bag and a bow.
class Phase1_Part2 : public DecorationStep {
public:
    Phase1_Part2();

protected:
    void Create_PlayArea() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    RenderTexture* cropebackground() override;
    void showAccessory(int stage, int item) override;

private:
    void takeBow();

    FlossStick* stick_ = nullptr;
    Sprite* stand_ = nullptr;
    // Both are empty, and so out of reach, until one is chosen.
    Sprite* bag_ = nullptr;
    Sprite* bow_ = nullptr;
    bool isBowHeld_ = false;
};

}  // namespace wembleton
