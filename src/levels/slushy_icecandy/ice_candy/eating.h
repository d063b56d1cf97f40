#pragma once

#include <vector>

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
    /// Where the hand shows the next bite: the spot of the candy farthest from those eaten.
    Vec2 uneatenSpot() const;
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
    /// Since the candy was last whole.
    std::vector<Vec2> bitePlaces_;
};

}  // namespace wembleton
