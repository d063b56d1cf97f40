#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "playtest/finger.h"

namespace wembleton::playtest {

/// Plays like a toddler. It has its own generator, so it leaves the game's dice alone.
class Monkey {
public:
    Monkey(GameRun& run, std::uint64_t seed) : run_(run), finger_(run), random_(seed) {}

    void play(int events);

private:
    void tap();
    void doubleTap();
    void drag();
    void rub();
    void hold();
    void pressBack();
    void leaveAndReturn();
    void idle();
    engine::Vec2 aim();

    GameRun& run_;
    Finger finger_;
    engine::Random random_;
};

}  // namespace wembleton::playtest
