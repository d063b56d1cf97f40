#pragma once

namespace engine {

/// Gives back to the system the pages that the heap holds free, wherever they lie in it. Memory that is
/// allocated afterwards costs a page fault a page, and the call itself a few milliseconds, so make it
/// where a frame can spare both.
void releaseSpareMemory();

}  // namespace engine
