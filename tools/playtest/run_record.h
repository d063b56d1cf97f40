#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/host.h"
#include "playtest/frame_times.h"

namespace wembleton::playtest {

/// What happened during a run. Times are simulated seconds since its start.
struct RunRecord {
    struct PlayedSound {
        double at;
        std::string file;
    };

    struct HostCall {
        double at;
        std::string method;
        HostArguments arguments;
    };

    /// The class of each screen that became the running one.
    std::vector<std::string> scenes;
    std::vector<PlayedSound> sounds;
    std::vector<HostCall> hostCalls;
    /// One to a step; `scenesSoFar` counts in `scenes`.
    FrameTimes frames;
    int mostDrawCalls = 0;
    std::size_t mostTextureBytes = 0;
};

}  // namespace wembleton::playtest
