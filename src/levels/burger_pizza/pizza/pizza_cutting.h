#pragma once

#include <array>

#include "engine/render/progress_bar.h"
#include "levels/burger_pizza/pizza/pizza_step.h"
#include "levels/shared/cut_path.h"
#include "levels/shared/throttled_sound.h"

namespace wembleton {

/// The pizza's last step: the child rolls a cutter across it twice.
class PizzaView4 : public PizzaStep {
public:
    PizzaView4();

private:
    void Create_PlayArea() override;
    void Start_Vocal() override;
    void onPress() override;

    void offerCutter(Vec2 place);
    void pickUpCutter();
    void returnCutter();
    /// The hand carries the cutter from where it waits to the arrow on the pizza.
    void showHowToTakeCutter(float wait);
    void setCutterOnPizza();

    void takeHoldOfCut();
    void interruptCut();
    bool cutFurther();
    void stopWheel();
    void finishCut();
    void prepareSecondCut();
    void serve();

    /// The child carries one cutter to the pizza, where a second takes its place.
    Sprite* offeredCutter_ = nullptr;
    Sprite* workingCutter_ = nullptr;
    std::array<ProgressBar*, 2> lines_{};
    std::size_t line_ = 0;
    /// Only from the cutter's drop to the end of that line: at other times the working cutter is dead.
    std::optional<CutPath> cut_;
    ThrottledSound cutSound_{this, "pizza cut.mp3", 2.53f};
};

}  // namespace wembleton
