#pragma once

#include "levels/popcorn_coffee_cupcake/cupcake/stage.h"

namespace wembleton::cupcake {

/// The third stage: eight taps, in a fixed order, bake the cupcakes.
class Oven : public Stage {
public:
    using Stage::Stage;

    /// The oven, beside the screen.
    void create();

private:
    enum Part { kBody, kOpenButton, kCloseButton, kDisplay, kDoor, kHeatKnob, kTimerKnob, kPartCount };

    void enter() override;
    void tap() override;

    // What several steps do
    void ringPart(Part part);
    void swingDoorOpen(Callback opened);
    void turnKnob(Part knob, Action turn, Callback turned);
    void showBaking(int stage);

    // The steps, in their order
    void openDoor();
    void loadTray();
    void closeDoor();
    void setTemperature();
    void bake();
    void turnTimerBack();
    void turnTemperatureBack();
    void takeTrayOut();

    Layer* layer_ = nullptr;
    std::array<Sprite*, kPartCount> parts_{};
    std::size_t step_ = 0;
};

}  // namespace wembleton::cupcake
