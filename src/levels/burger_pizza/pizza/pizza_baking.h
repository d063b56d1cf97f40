#pragma once

#include "levels/burger_pizza/pizza/pizza_step.h"

namespace wembleton {

/// The pizza's third step: three taps put it into the oven, bake it and take it out.
class PizzaView3 : public PizzaStep {
public:
    PizzaView3();

private:
    enum class Stage { Outside, InOven, DoorClosed, Opened };

    void Create_PlayArea() override;
    void Start_Vocal() override;
    void onPress() override;

    void slidePizzaIn();
    void closeDoor();
    void bake();
    void ringBell();
    void openDoor();

    Stage stage_ = Stage::Outside;
    Sprite* glow_ = nullptr;
    Sprite* door_ = nullptr;
    Sprite* paddle_ = nullptr;
    /// It lies over the baked pizza and fades away.
    Sprite* rawPizza_ = nullptr;
    ParticleSystem* bakingSmoke_ = nullptr;
    ParticleSystem* openingSmoke_ = nullptr;
    LoopingSound hum_;
};

}  // namespace wembleton
