#pragma once

#include <cstddef>

namespace engine {

/// Gives back to the system the pages that the heap holds free, wherever they lie in it. Memory that is
/// allocated afterwards costs a page fault a page, and the call itself a few milliseconds, so make it
/// where a frame can spare both.
void releaseSpareMemory();

/// Takes a block of `bytes` from the heap, touches each of its pages and frees it again, so that the
/// next block of about that size, which the heap takes from the same place, finds its pages in memory.
/// A decoder calls it for a large picture of the next scene, whose GL storage the frame thread would
/// otherwise fault in page by page in that scene's first frame. It does nothing where the block would
/// go straight back to the system, or where the heap is not known to work that way.
void warmHeapFor(std::size_t bytes);

}  // namespace engine
