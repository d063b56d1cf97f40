#pragma once

#include "levels/shared/photo.h"
#include "levels/slushy_icecandy/ice_candy/candy_step.h"

namespace wembleton {

/// Ice candy, step 7: every tap takes a bite, and the twelfth ends the level.
class View_7 : public CandyStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void addCandy();
    void CandyPhoto(Sprite* stick);
    void replay_View();
    void showBanner();

    void bite(Vec2 point);
    void eatAgain();
    void endLevel();

    /// The editor's two photos. They are never shown themselves, only painted on the canvas.
    Ref<Sprite> candy_;
    Ref<Sprite> stickers_;
    /// What is left of the candy.
    RenderTexture* canvas_ = nullptr;
    Sprite* banner_ = nullptr;
    Sprite* eatAgainButton_ = nullptr;
    /// Eating again does not start the count again.
    int bites_ = 0;
};

}  // namespace wembleton
