#pragma once

#include "levels/popcorn_coffee_cupcake/coffee/coffee_step.h"

namespace wembleton {

/// The second coffee step: the bowl is emptied into the pot, and the stove is switched on and off.
class CoffeMakingView2 : public CoffeeStep {
protected:
    void init() override;
    void Start_Vocal() override;
    void onTouchesBegan(Vec2 point) override;

private:
    /// What the next touch may do.
    enum class Awaits { Bowl, SwitchOn, SwitchOff, Nothing };

    void Create_PlayArea();
    void addBowl();
    void addStove();

    void showCarryHint();
    void pickUpBowl();
    bool carryBowl();
    void returnBowl();
    void pourIntoPot();

    void pressSwitch(std::string_view picture);
    void switchOn();
    void switchOff();

    Awaits awaits_ = Awaits::Bowl;
    LoopingSound gas_;

    Sprite* transferBowl = nullptr;
    Sprite* bowlLiquid = nullptr;
    Sprite* pourFlow = nullptr;
    Sprite* bowlShadow_ = nullptr;
    Sprite* potCoffee = nullptr;
    Sprite* burnerOn = nullptr;
    Sprite* burnerOff = nullptr;
    Sprite* stoveSwitch = nullptr;
    ParticleSystem* steam = nullptr;
};

}  // namespace wembleton
