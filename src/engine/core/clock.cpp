/*
 * Both clocks read through one helper that prefers the replacement, so once one is set they share
 * a single source and differ only without it.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace engine {
namespace {

std::function<double()> replacement;

template <typename Clock>
double read() {
    if (replacement) return replacement();
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

double wallSeconds() {
    return read<std::chrono::system_clock>();
}

double steadySeconds() {
    return read<std::chrono::steady_clock>();
}

void setWallClock(std::function<double()> now) {
    replacement = std::move(now);
}

}  // namespace engine
