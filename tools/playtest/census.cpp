/*
 * Counts the live nodes and stacked scenes, reads the process's resident memory, and puts the
 * three on one line of text.
 */
#include "playtest/census.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/format.h"
#include "engine/scene/director.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

double residentBytes() {
    double mappedPages = 0;
    double residentPages = 0;
    // The second field is the resident size in pages; both stay 0 where the file cannot be opened.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace

Census Census::take() {
    return {Node::liveCount(), director().sceneCount(), residentBytes() / (1 << 20)};
}

std::string Census::describe() const {
    return format("live_nodes %d scene_stack %d resident_mib %.1f", liveNodes, scenes, residentMebibytes);
}

}  // namespace wembleton::playtest
