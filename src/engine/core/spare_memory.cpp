#include "engine/core/spare_memory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>

#include <mutex>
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

/// The desktop host lets the free top of the heap grow to 32 MB before the heap gives it back, which a
/// freed block at the top would otherwise do at once. Blocks are warmed only while the top stays well
/// below that.
constexpr std::size_t kMostWarmTop = std::size_t{24} << 20;
constexpr std::size_t kPage = 4096;
#endif

}  // namespace

void releaseSpareMemory() {
#if defined(__GLIBC__)
    // Only the top of the heap goes back by itself; freed pictures leave holes below it.
    malloc_trim(0);
#endif
}

void warmHeapFor(std::size_t bytes) {
#if defined(__GLIBC__)
    // One at a time, so that the blocks of several decoders do not pile up at the top together.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (!kIsOneHeap || mallinfo2().keepcost + bytes > kMostWarmTop) return;
    auto* const block = static_cast<volatile unsigned char*>(std::malloc(bytes));
    if (block == nullptr) return;
    // One byte a page is enough to fault it in. Not a zero: the system may take back pages that hold
    // nothing else, and they would cost a fault again.
    for (std::size_t at = 0; at < bytes; at += kPage) block[at] = 1;
    std::free(const_cast<unsigned char*>(block));
#else
    static_cast<void>(bytes);
#endif
}

}  // namespace engine
