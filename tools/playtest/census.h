#pragma once

#include <string>

namespace wembleton::playtest {

/// What the game holds at one moment. Two that are taken at the same place show what has leaked.
struct Census {
    int liveNodes = 0;
    int scenes = 0;
    double residentMebibytes = 0;

    static Census take();
    std::string describe() const;
};

}  // namespace wembleton::playtest
