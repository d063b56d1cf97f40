#pragma once

#include "levels/burger_pizza/pizza/grated_cheese.h"
#include "levels/burger_pizza/pizza/pizza_step.h"
#include "levels/burger_pizza/tool_panel.h"
#include "levels/shared/rub_to_cover.h"
#include "levels/shared/throttled_sound.h"

namespace wembleton {

/// The pizza's second step: the dough is rolled out and gets its sauce, five toppings and cheese.
class PizzaView2 : public PizzaStep {
public:
    PizzaView2();

private:
    enum class Stage { PlacingPin, Rolling, Sauce, Toppings, Cheese, Done };

    void Create_PlayArea() override;
    void Start_Vocal() override;
    void onPress() override;

    void pickUpPin();
    void layPinOnDough();
    void putPinBack();
    void takeHoldOfPin();
    void interruptRolling();
    bool roll(Vec2 grip);
    void squashDough();
    void finishRolling();
    void offerSauce();

    /// The hand takes the spoon to the base and spreads the sauce round it.
    void showHowToSpread(float wait);
    void pickUpSpoon();
    bool spreadSauce();
    void putSpoonBack();
    void finishSauce();

    void offerTopping(int number);
    void placeTopping(int number);
    void offerCheese();
    void dropCheese();

    Stage stage_ = Stage::PlacingPin;
    Sprite* board_ = nullptr;
    Sprite* base_ = nullptr;

    // Each tool rests beside the pizza while its twin, the pin or the spoon, is in use.
    Sprite* restingPin_ = nullptr;
    Sprite* saucePot_ = nullptr;
    Sprite* cheeseBowl_ = nullptr;
    Sprite* pin_ = nullptr;
    Sprite* spoon_ = nullptr;

    int pinFrame_ = 0;
    int squashesDone_ = 0;
    std::optional<RubToCover> sauce_;
    ToolPanel* panel_ = nullptr;
    GratedCheese* cheese_ = nullptr;
    ThrottledSound rollSound_{this, "rolling pin down.mp3", 0.55f};
    ThrottledSound spreadSound_{this, "sauce spread.mp3", 1.85f};
};

}  // namespace wembleton
