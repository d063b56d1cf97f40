#pragma once

#include <chrono>

namespace engine {

/// Turns real time into a count of fixed steps.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The most steps that one late frame makes up; the rest of the time is lost.
    static constexpr int kMostSteps = 4;

    explicit StepPacer(Clock::time_point now) : nextStep_(now) {}

    /// How many steps to run now. They count as done.
    int takeSteps(Clock::time_point now);
    Clock::time_point nextStep() const { return nextStep_; }

private:
    Clock::time_point nextStep_;
};

}  // namespace engine
