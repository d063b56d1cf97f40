#include "engine/core/spare_memory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void releaseSpareMemory() {
#if defined(__GLIBC__)
    // Only the top of the heap goes back by itself; freed pictures leave holes below it.
    malloc_trim(0);
#endif
}

}  // namespace engine
