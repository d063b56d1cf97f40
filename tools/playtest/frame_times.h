#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wembleton::playtest {

/// How long a run's frames took, in the same memory however long it plays, so that a census over
/// many rounds sees what the game holds and not what the record has grown by.
class FrameTimes {
public:
    struct Frame {
        double at;
        /// Real time.
        float milliseconds;
        /// How many scenes had run by its end.
        std::size_t scenesSoFar;
    };

    static constexpr std::size_t kSlowestKept = 10;
    /// Percentiles are this exact, up to a second; a frame above that counts as the longest.
    static constexpr float kResolutionMilliseconds = 0.01f;

    FrameTimes();

    void add(const Frame& frame);
    std::size_t count() const { return count_; }
    /// The time that `percent` of the frames took at most; 0 before the first.
    float percentile(int percent) const;
    /// The longest first.
    const std::vector<Frame>& slowest() const { return slowest_; }

private:
    std::vector<std::uint32_t> counts_;  ///< Of the frames in each slice of the resolution.
    std::vector<Frame> slowest_;
    std::size_t count_ = 0;
};

}  // namespace wembleton::playtest
