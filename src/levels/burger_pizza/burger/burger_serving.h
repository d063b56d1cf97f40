#pragma once

#include "levels/burger_pizza/kitchen_step.h"
#include "levels/burger_pizza/tool_panel.h"

namespace wembleton {

/// The burger's last step: the child serves it with fries and ketchup.
class BurgerView4 : public KitchenStep {
public:
    BurgerView4();

private:
    /// Numbered as on the panel.
    enum Tool { Fries = 1, Ketchup };

    void Create_PlayArea() override;
    void Start_Vocal() override;
    void onPress() override;

    void dropFries();
    void offerKetchup();
    void showHowToPourKetchup(float wait);
    void pickUpBottle();
    bool isBottleAtPlate() const;
    void takeBottleBack();
    void putBottleBack();
    void squeezeKetchup();

    ToolPanel* panel_ = nullptr;
    std::vector<Sprite*> fries_;
    Sprite* ketchup_ = nullptr;
    Sprite* bottle_ = nullptr;
};

}  // namespace wembleton
