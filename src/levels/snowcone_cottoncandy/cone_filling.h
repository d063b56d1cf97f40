#pragma once

#include "levels/snowcone_cottoncandy/card_pager.h"
#include "levels/snowcone_cottoncandy/fair_step.h"
#include "levels/snowcone_cottoncandy/snow_cone_pieces.h"

namespace wembleton {

/// The snow cone's second step: choose a cone and fill it with four spoonfuls of crushed ice.
class Phase4_Part2 : public FairStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    /// What the step waits for the child to do.
    enum class Task { ChooseCone, Watch, TakeSpoon, CarrySpoon };

    void Start_Vocal() override;
    void UINevigate() override;

    void Creat_Panal();
    void addSpoon();
    void startView(int cone);
    void showSpoonHint(float wait);
    void takeSpoon(Vec2 point);
    void letGoOfSpoon();
    void returnSpoon();
    void emptySpoon();
    void refillSpoon();
    void countSpoonful();

    Task task_ = Task::ChooseCone;
    CardPager* cones = nullptr;
    IceHeap coneLayers{};
    int spoonfuls_ = 0;
    IceBowl bowl_;
    Sprite* spoon = nullptr;
    Sprite* spoonIce_ = nullptr;
    ParticleSystem* scoopParticle = nullptr;
    HintAnimation* spoonHint = nullptr;
};

}  // namespace wembleton
