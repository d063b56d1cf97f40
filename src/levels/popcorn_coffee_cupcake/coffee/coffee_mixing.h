#pragma once

#include <array>

#include "levels/popcorn_coffee_cupcake/coffee/coffee_step.h"

namespace wembleton {

/// The first coffee step: milk, coffee and sugar go into a bowl, and the blender mixes them.
class CoffeMakingView1 : public CoffeeStep {
protected:
    void init() override;
    void Start_Vocal() override;
    void onTouchesBegan(Vec2 point) override;

private:
    /// In the order of their use.
    enum Tool { Milk, Coffee, Sugar, Blender, ToolCount };

    void Create_PlayArea();
    void addPanel();
    void addMovingTools();
    void addBowl();

    void offerTool(Tool tool);
    void showCarryHint(float wait, int secondsPerPass = 2);
    void pickUpTool(Vec2 point);
    bool isOverBowl() const;
    void returnTool();
    void restoreIcon();
    void putToolAway();

    void pour();
    void pourMilk();
    void pourCoffee();
    void pourSugar();
    void tipSpoon(const char* sound);
    void bringOutBlender();

    /// Answers whether the coffee is ready.
    bool blend();
    void mixALittle();
    void stopBlender();
    void finishBlending();

    /// The one tool that can be picked up.
    Tool selectedTool = Milk;
    Vec2 dragStartPoint;
    /// How far the coffee has come through; this is also its opacity.
    int blended_ = 0;

    std::array<Sprite*, ToolCount> panelTools{};
    std::array<Sprite*, ToolCount> movingTools{};
    /// The blender has neither.
    std::array<Sprite*, Blender> toolShadows{};
    std::array<ParticleSystem*, Blender> streams_{};
    Sprite* coffeeHeap = nullptr;
    Sprite* sugarHeap = nullptr;

    /// It carries the milk and the mixture, which turn with it.
    Sprite* bowlCoffee = nullptr;
    Sprite* bowlMilk = nullptr;
    Sprite* bowlMixture = nullptr;
};

}  // namespace wembleton
