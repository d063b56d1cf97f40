/*
 * Counts the steps due and moves the deadline past them.
 */
#include "engine/platform/step_pacer.h"

#include "engine/scene/director.h"

namespace engine {

int StepPacer::takeSteps(Clock::time_point now) {
    constexpr auto kStep = Clock::duration(std::chrono::seconds(1)) / kStepsPerSecond;
    if (now < nextStep_) return 0;
    // Being 2.5 steps late makes 3 due, and the next deadline is half a step away.
    const auto due = (now - nextStep_) / kStep + 1;
    if (due > kMostSteps) {
        nextStep_ = now + kStep;
        return kMostSteps;
    }
    nextStep_ += due * kStep;
    return static_cast<int>(due);
}

}  // namespace engine
