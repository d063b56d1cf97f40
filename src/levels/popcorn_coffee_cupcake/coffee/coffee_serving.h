#pragma once

#include "levels/popcorn_coffee_cupcake/coffee/coffee_step.h"

namespace wembleton {

/// The last coffee step: each of two taps on the pot fills a cup.
class CoffeMakingView3 : public CoffeeStep {
protected:
    void init() override;
    void Start_Vocal() override;
    void onTouchesBegan(Vec2 point) override;

private:
    enum class Awaits { LeftCup, RightCup, Nothing };
    struct Cup {
        Sprite* coffee = nullptr;
        ParticleSystem* steam = nullptr;
    };

    void Create_PlayArea();
    Cup addCup(Vec2 position, Vec2 steamPosition);

    /// Tips the pot by `degrees` and back, and lets what is left in it run towards the spout.
    void pourInto(const Cup& cup, float degrees, float shareLeft, Vec2 towardsSpout);
    void fillLeftCup();
    void fillRightCup();

    Awaits awaits_ = Awaits::LeftCup;
    Sprite* potCoffee = nullptr;
    Cup leftCup;
    Cup rightCup;
    ParticleSystem* pourParticle = nullptr;
};

}  // namespace wembleton
