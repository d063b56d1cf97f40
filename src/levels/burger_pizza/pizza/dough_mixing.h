#pragma once

#include <array>

#include "framework/hints/hint_animation.h"
#include "levels/burger_pizza/pizza/pizza_step.h"

namespace wembleton {

/// The pizza's first step: flour, water, salt and yeast go into a bowl and are whisked into dough.
class PizzaView1 : public PizzaStep {
public:
    /// In the order in which they are offered.
    enum Tool { Flour, Water, Salt, Yeast, Whisk };

    PizzaView1();

private:
    void Create_PlayArea() override;
    void Start_Vocal() override;
    void onPress() override;
    void addBowl();

    void ToolEntry(Tool tool, float wait);
    void pointAtTool(float wait);
    void pickUp();
    void putBack();
    /// The carried tool has reached the bowl.
    void ToolMove();

    void pourFlour();
    void pourWater();
    void shakeSalt();
    void pourYeast();
    /// Tips the carried bag over the bowl and calls `flow` once it lies on its side.
    void tipOut(Vec2 place, Callback flow, Callback emptied);
    void sendAwayAndOfferNext();

    void standWhiskInBowl();
    void mix();

    Tool tool_ = Flour;
    /// The tool on offer stands on the counter; its twin is carried. Null until the first has come.
    Sprite* standing_ = nullptr;
    Sprite* carried_ = nullptr;
    bool whiskAwaitsTap_ = false;

    /// What each of the four ingredients looks like in the bowl.
    std::array<Sprite*, Whisk> inBowl_{};
    Sprite* dough_ = nullptr;
    ParticleSystem* flourStream_ = nullptr;
    ParticleSystem* waterStream_ = nullptr;
    ParticleSystem* yeastStream_ = nullptr;
    ParticleSystem* splash_ = nullptr;
    HintAnimation* tapHint_ = nullptr;
};

}  // namespace wembleton
