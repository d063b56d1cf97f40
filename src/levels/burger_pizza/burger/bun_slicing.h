#pragma once

#include "levels/burger_pizza/kitchen_step.h"
#include "levels/shared/cut_path.h"
#include "levels/shared/throttled_sound.h"

namespace wembleton {

/// The burger's first step: the child lays a knife on the bun and slices it in two.
class BurgerView1 : public KitchenStep {
public:
    BurgerView1();

private:
    void Create_PlayArea() override;
    void Start_Vocal() override;
    void onPress() override;

    void pickUpKnife();
    bool isKnifeAtBun() const;
    void layKnifeOnBun();
    void returnKnife();

    /// The hand carries the knife from its place to the bun.
    void showHowToTakeKnife(float wait);
    void showHowToCut(float wait);
    void takeHoldOfCut();
    bool cutFurther();
    void finishCut();
    void letGo();

    Sprite* topHalf_ = nullptr;
    Sprite* guide_ = nullptr;
    /// The child carries one knife to the bun, where a second, between the halves, takes its place.
    Sprite* toolKnife_ = nullptr;
    Sprite* cuttingKnife_ = nullptr;
    ParticleSystem* crumbs_ = nullptr;
    CutPath cut_;
    ThrottledSound cutSound_{this, "bread cut.mp3", 0.97f};
};

}  // namespace wembleton
