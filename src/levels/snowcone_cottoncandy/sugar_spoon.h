#pragma once

#include "framework/toolkit.h"

namespace wembleton {

/// The scoop that takes flavoured sugar from a jar to the machine. Flavours count from 1.
class SugarSpoon : public Sprite {
public:
    /// From the start of `pour` until the spoon is level again.
    static constexpr float kPourSeconds = 2.5f;

    SugarSpoon() : Sprite("ph1_part1spoon.png") {}

    void fill(int flavour);
    /// Empty at first, it takes up the sugar after `wait` seconds.
    void scoop(int flavour, float wait);
    /// Goes over the machine, tips its sugar out and leaves to the right.
    void pour();

protected:
    void init() override;

private:
    Sprite* sugar_ = nullptr;
    ParticleSystem* grains_ = nullptr;
};

}  // namespace wembleton
