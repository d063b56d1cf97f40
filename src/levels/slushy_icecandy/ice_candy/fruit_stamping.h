#pragma once

#include "levels/shared/item_pages.h"
#include "levels/shared/photo.h"
#include "levels/slushy_icecandy/ice_candy/candy_step.h"

namespace wembleton {

class CandyStripes;
class VideoLockedFamily;

/// Ice candy, step 3: the child stamps fruit into the striped candy, which is then photographed.
class View_3 : public CandyStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void addFruits();
    void CreateCandy();
    void cutBG();
    Sprite* mouldInside() const;

    void answerPageTurn(Node* arrow);
    /// Where the hand leads to the first fruit: its plate, or the arrow back to its page.
    Vec2 wayToFirstFruit() const;
    void pickFruit(int fruit);
    void stampFruit(Vec2 point);
    void goBack();
    void finish();
    void take_Finel_Photo();

    Sprite* mouldFront_ = nullptr;
    Sprite* mouldBack_ = nullptr;
    Sprite* nextButton_ = nullptr;
    Sprite* previousButton_ = nullptr;
    CandyStripes* stripes_ = nullptr;
    RenderTexture* canvas_ = nullptr;
    VideoLockedFamily* locks_ = nullptr;
    ItemPages picker_{3};

    /// What a tap stamps; 0 until one is picked.
    int fruit_ = 0;
    /// Taps make a sound from a pick until the next page turn.
    bool areTapsHeard_ = false;
};

}  // namespace wembleton
