#pragma once

#include <array>

#include "levels/burger_pizza/burger/spreading_grip.h"
#include "levels/burger_pizza/kitchen_step.h"
#include "levels/burger_pizza/tool_panel.h"
#include "levels/shared/rub_to_cover.h"
#include "levels/shared/throttled_sound.h"

namespace wembleton {

/// The burger's third step: the child stacks it from the tool panel, butter first and mayonnaise last.
class BurgerView3 : public KitchenStep {
public:
    /// In the order of use, numbered as on the panel.
    enum Tool { Butter = 1, Lettuce, Patty, Cheese, Onion, Tomato, Mayonnaise };

    BurgerView3();

private:
    void Create_PlayArea() override;
    void onPress() override;

    void addStack();
    void offer(Tool tool);
    /// The hand carries the tool on offer from its slot to where it is used.
    void showHowToUse(float wait);
    void pickUp();
    void putBack();
    void putAway();

    void beginSpreading();
    bool spread();
    void finishSpreading();

    void beginPlacing();
    Sprite* pieceUnderCarried() const;
    void place(Sprite* piece);
    void stopBlinking();
    void turnPage();

    void closeBurger();

    ToolPanel* panel_ = nullptr;
    Sprite* bottomBun_ = nullptr;
    Sprite* topBun_ = nullptr;
    /// By tool: the layers of the stack that it has yet to add. They wait in their places, transparent.
    std::array<std::vector<Sprite*>, Mayonnaise + 1> missing_;

    /// The tool on offer, and what the finger carries of it.
    Tool tool_ = Butter;
    Sprite* carried_ = nullptr;
    std::optional<RubToCover> spreading_;
    SpreadingGrip grip_;
    ThrottledSound spreadSound_{this, "butter apply .mp3", 1.03f};
};

}  // namespace wembleton
