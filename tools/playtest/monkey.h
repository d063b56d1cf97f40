#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "playtest/finger.h"

namespace wembleton::playtest {

/// Plays like a toddler. It has its own generator, so it leaves the game's dice alone.
class Monkey {
public:
    Monkey(GameRun& run, std::uint64_t seed) : run_(run), finger_(run), otherFinger_(run, 1), random_(seed) {}

    void play(int events);
    /// Likewise, but it keeps off the exits until its last events, and does not quit the game.
    void playBurst(int events);

private:
    enum class Range { Anywhere, ThisGame, ThisScreen };

    void playWithin(Range range, int events);
    void tap();
    void doubleTap();
    void drag();
    void rub();
    void hold();
    void useBothHands();
    void tilt();
    void pressBack();
    void leaveAndReturn();
    void idle();
    engine::Vec2 aim();
    engine::Vec2 anyPoint();

    GameRun& run_;
    Finger finger_;
    Finger otherFinger_;
    Range range_ = Range::Anywhere;
    engine::Random random_;
};

}  // namespace wembleton::playtest
