#include "engine/core/spare_memory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

#if defined(__GLIBC__)
/// Every thread allocates from one heap. Otherwise each thread that allocates gets a heap of its own,
/// and what is freed goes back to the heap it came from: every decoder and the file writer kept for
/// itself the most that its own pictures had ever needed, 14 to 31 MiB over a play. They allocate
/// seldom and in large blocks, so the shared lock costs a frame nothing. This runs before `main`,
/// while no second thread has allocated.
const bool kIsOneHeap = mallopt(M_ARENA_MAX, 1) == 1;
#endif

}  // namespace

void releaseSpareMemory() {
#if defined(__GLIBC__)
    // Only the top of the heap goes back by itself; freed pictures leave holes below it.
    malloc_trim(0);
#endif
}

}  // namespace engine
