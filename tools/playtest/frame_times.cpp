#include "playtest/frame_times.h"

#include <algorithm>
#include <cmath>

namespace wembleton::playtest {
namespace {

constexpr std::size_t kSlices = 100'000;

std::size_t sliceOf(float milliseconds) {
    const float slice = std::floor(std::max(0.0f, milliseconds) / FrameTimes::kResolutionMilliseconds);
    return std::min(static_cast<std::size_t>(slice), kSlices - 1);
}

}  // namespace

FrameTimes::FrameTimes() : counts_(kSlices) {}

void FrameTimes::add(const Frame& frame) {
    ++count_;
    ++counts_[sliceOf(frame.milliseconds)];
    if (slowest_.size() == kSlowestKept && slowest_.back().milliseconds >= frame.milliseconds) return;
    if (slowest_.size() == kSlowestKept) slowest_.pop_back();
    const auto place =
        std::ranges::upper_bound(slowest_, frame.milliseconds, std::greater{}, &Frame::milliseconds);
    slowest_.insert(place, frame);
}

float FrameTimes::percentile(int percent) const {
    if (count_ == 0) return 0;
    const float longest = slowest_.front().milliseconds;
    // The frame at this place in a sorted list, as a list would give it.
    const std::size_t rank = (count_ - 1) * static_cast<std::size_t>(percent) / 100;
    std::size_t below = 0;
    for (std::size_t slice = 0; slice + 1 < kSlices; ++slice) {
        below += counts_[slice];
        if (below > rank) {
            return std::min(longest, static_cast<float>(slice + 1) * kResolutionMilliseconds);
        }
    }
    // The last slice holds every frame that is longer still.
    return longest;
}

}  // namespace wembleton::playtest
