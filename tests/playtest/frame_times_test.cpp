/*
 * Feeds made-up frames to FrameTimes and compares its percentiles and its list of slowest frames
 * with results worked out from the full data.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <vector>

#include "playtest/frame_times.h"

namespace wembleton::playtest {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

TEST(FrameTimes, PercentilesAreThoseOfTheSortedListToTheResolution) {
    EXPECT_EQ(FrameTimes().percentile(99), 0);

    FrameTimes times;
    std::vector<float> all;
    // The fixed seed gives the same frames on every run; the distribution's mean is 4
    // milliseconds.
    std::mt19937 random(7);
    std::exponential_distribution<float> typical(0.25f);
    for (int i = 0; i < 20'000; ++i) {
        // A few frames are longer than the slices reach.
        const float milliseconds = i % 5'000 == 0 ? 1'500.0f + static_cast<float>(i) : typical(random);
        all.push_back(milliseconds);
        times.add({i / 60.0, milliseconds, 0});
    }
    std::ranges::sort(all);
    for (const int percent : {0, 50, 90, 99, 100}) {
        SCOPED_TRACE(percent);
        // The index is rounded down: for 99 percent of 20000 frames it is 19799. At 100 it is the
        // longest frame, 16500 milliseconds, which must be as exact as the rest.
        const float listed = all[(all.size() - 1) * percent / 100];
        EXPECT_THAT(times.percentile(percent), FloatNear(listed, FrameTimes::kResolutionMilliseconds));
    }
    EXPECT_EQ(times.count(), all.size());
}

TEST(FrameTimes, TheSlowestAreKeptLongestFirstWithWhereTheyHappened) {
    FrameTimes times;
    // Since 37 and 1000 share no factor, each value from 0 to 999 occurs exactly once, in
    // scattered order.
    for (int i = 0; i < 1'000; ++i)
        times.add({static_cast<double>(i), static_cast<float>((i * 37) % 1'000), 0});
    times.add({2'000, 999, 4});  // As slow as the slowest so far, and later.

    std::vector<float> kept;
    for (const FrameTimes::Frame& frame : times.slowest()) kept.push_back(frame.milliseconds);
    EXPECT_THAT(kept, ElementsAre(999, 999, 998, 997, 996, 995, 994, 993, 992, 991));
    // Of two equally slow frames, the earlier one comes first; the scene counts tell them apart.
    EXPECT_EQ(times.slowest()[0].scenesSoFar, 0u);
    EXPECT_EQ(times.slowest()[1].scenesSoFar, 4u);
}

}  // namespace
}  // namespace wembleton::playtest
