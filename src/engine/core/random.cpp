/*
 * Steps a 64-bit state by a fixed odd constant, mixes a copy of it by shifts and multiplications,
 * and maps the result to a range. The free functions share one generator and take no lock.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

std::uint64_t Random::nextBits() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::nextInt(int low, int high) {
    if (low > high) std::swap(low, high);
    // 64 bits over at most 2^32 values: the bias of the remainder is too small to matter.
    const std::uint64_t count = std::int64_t{high} - low + 1;
    // The sum is made in 64 bits, so even the full range of int does not overflow. For 3 to 7 the
    // count is 5, and a remainder of 4 gives 7.
    return static_cast<int>(low + static_cast<std::int64_t>(nextBits() % count));
}

float Random::nextFloat(float low, float high) {
    constexpr int kFloatBits = 24;
    // The top 24 bits fit a float exactly, so the share stays below 1: 0x800000 gives 0.5.
    const float share = static_cast<float>(nextBits() >> (64 - kFloatBits)) / (1 << kFloatBits);
    return low + (high - low) * share;
}

Random& gameRandom() {
    static Random random{std::random_device{}()};
    return random;
}

void seedRandom(std::uint64_t seed) {
    gameRandom() = Random{seed};
}

int randomInt(int low, int high) {
    return gameRandom().nextInt(low, high);
}

int randomBelow(int count) {
    return randomInt(0, count - 1);
}

float randomFloat(float low, float high) {
    return gameRandom().nextFloat(low, high);
}

}  // namespace engine
