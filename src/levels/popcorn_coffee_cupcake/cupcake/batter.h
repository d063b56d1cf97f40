#pragma once

#include "levels/popcorn_coffee_cupcake/cupcake/stage.h"

namespace wembleton::cupcake {

/// The first stage: five tools go into the bowl, one after another, and the batter is stirred.
class Batter : public Stage {
public:
    using Stage::Stage;

    /// The bowl, what pours into it and the five tools, which wait beside the screen.
    void create();

private:
    /// In the order in which they are used.
    enum Tool { kFlour, kSugar, kJug, kEgg, kMixer, kToolCount };

    /// A tipped sack or box, and what runs out of it.
    struct Pour {
        Sprite* container = nullptr;
        ParticleSystem* grains = nullptr;
    };

    void enter() override;
    void tap() override;

    void createBowl();
    Pour createPour(std::string_view picture, const std::string& particles);
    void createTools();

    void setTool(Tool tool);
    void pointAtTool();
    void pickUpTool(Tool tool);
    void returnTool(Tool tool);
    void dropTool(Tool tool);
    void pourDry(Tool tool, const Pour& pour, float seconds);
    void pourWater();
    void crackEgg();

    void showStirringHint();
    void takeMixer();
    /// Answers whether that was the last stroke.
    bool stir();
    void finishStirring();

    std::array<Sprite*, 12> bowls_{};
    std::array<Sprite*, kToolCount> tools_{};
    /// The tool that waits on the slot or is being carried.
    std::optional<Tool> offeredTool_;
    Pour flourPour_, sugarPour_;
    Sprite* jugPour_ = nullptr;
    Sprite* waterFlow_ = nullptr;
    Sprite* egg_ = nullptr;
    int eggTaps_ = 0;
    Sprite* mixerInBowl_ = nullptr;
    int strokes_ = 0;
};

}  // namespace wembleton::cupcake
