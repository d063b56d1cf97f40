#pragma once

#include "levels/shared/item_pages.h"
#include "levels/slushy_icecandy/ice_candy/candy_step.h"

namespace wembleton {

/// Ice candy, step 4: the child picks one of twenty sticks.
class View_4 : public CandyStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void addWaitingCandy();
    void addSticks();
    void answerPageTurn(Node* arrow);
    void pickStick(int stick);
    void pressNext();
    void leaveFor(Callback goToStep);

    Sprite* nextButton_ = nullptr;
    Sprite* previousButton_ = nullptr;
    ItemPages picker_{3};
    bool hasPicked_ = false;
};

}  // namespace wembleton
