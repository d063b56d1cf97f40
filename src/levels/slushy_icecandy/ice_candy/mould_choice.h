#pragma once

#include "levels/slushy_icecandy/ice_candy/candy_step.h"

namespace wembleton {

class VideoLockedFamily;

/// Ice candy, step 1: the child picks one of six moulds.
class View_1 : public CandyStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void addMoulds();
    /// 0 when the touch is on none.
    int touchedMould() const;
    void choose(int mould);
    void select_mould(int mould);
    void pressNext();
    void leaveAfter(float seconds);

    std::vector<Sprite*> moulds_;
    VideoLockedFamily* locks_ = nullptr;
    Sprite* nextButton_ = nullptr;
    /// Taps count in pairs, and a pair on one mould ends the step. 0 between two pairs.
    int firstOfPair_ = 0;
};

}  // namespace wembleton
