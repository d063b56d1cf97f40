#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers with every compiler and library,
/// which the standard distributions do not. Cosmetic effects own one each, so that a change to a
/// sparkle never changes which cards are dealt.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t nextBits();
    /// Both ends are included and may come in either order.
    int nextInt(int low, int high);
    float nextFloat(float low = 0, float high = 1);

    template <typename Items>
    void shuffle(Items& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            using std::swap;
            swap(items[last], items[nextInt(0, last)]);
        }
    }

private:
    std::uint64_t state_;
};

/// The generator for the game's decisions; frame thread only. Unless seeded, every run differs.
Random& gameRandom();
void seedRandom(std::uint64_t seed);

/// Draws from `gameRandom()`. Both ends are included.
int randomInt(int low, int high);
/// From 0 to `count` - 1.
int randomBelow(int count);
float randomFloat(float low = 0, float high = 1);

}  // namespace engine
