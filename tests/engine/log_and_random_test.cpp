/*
 * Checks which log lines reach standard error, and that random numbers follow from their seed and
 * cover their whole range. The log switch and the game's generator are shared by the program, so
 * the tests set them before relying on them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Log, TheSwitchIsAskedEachTimeAndSilencesOnlyDebugLines) {
    // A switch is a plain function, so its state is static, and a repeated run must reset it.
    static bool isOn;
    isOn = false;
    // Long enough to show that a line isn't cut to a fixed buffer.
    const std::string longText(40'000, 'x');
    setDebugLogSwitch([] { return isOn; });
    testing::internal::CaptureStderr();

    logDebug("hidden");
    logWarning("warning %d", 1);
    isOn = true;
    logDebug("%s", longText.c_str());

    setDebugLogSwitch(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning 1\n" + longText + "\n");
}

TEST(Random, ASeedGivesTheSameNumbersOnEveryMachine) {
    seedRandom(0);
    EXPECT_EQ(gameRandom().nextBits(), 0xe220a8397b1dcdaf);
    EXPECT_EQ(gameRandom().nextBits(), 0x6e789e6aa1b965f4);
}

TEST(Random, ReachesBothEndsOfARangeAndEveryOrderOfAShuffle) {
    Random random(1);
    std::set<int> numbers;
    std::set<bool> signs;
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        // The bounds are given in reverse and must still yield -1, 0 and 1.
        numbers.insert(random.nextInt(1, -1));
        // This range holds 2^32 values, a count that overflows an int.
        signs.insert(random.nextInt(INT_MIN, INT_MAX) < 0);
        std::string cards = "abc";
        random.shuffle(cards);
        orders.insert(cards);
        EXPECT_NEAR(random.nextFloat(2, 4), 3, 1);
    }
    EXPECT_EQ(numbers, (std::set{-1, 0, 1}));
    EXPECT_EQ(signs.size(), 2u);
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace engine
