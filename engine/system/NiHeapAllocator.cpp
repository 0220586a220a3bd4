/*
 * Serves blocks from malloc up to the default alignment and from posix_memalign above it; free
 * accepts both, so release needs neither kind nor size.
 */
#include "engine/system/NiHeapAllocator.h"

#include <cstdlib>

void* NiHeapAllocator::Allocate(size_t& size, size_t& alignment, NiMemEventType, bool, const char*, int,
                                const char*) {
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  void* pvBlock = nullptr;
  return posix_memalign(&pvBlock, alignment, size) == 0 ? pvBlock : nullptr;
}

void NiHeapAllocator::Deallocate(void* block, NiMemEventType, size_t) { std::free(block); }

void* NiHeapAllocator::Reallocate(void* block, size_t& size, size_t& alignment, NiMemEventType, bool, size_t,
                                  const char*, int, const char*) {
  // realloc keeps no more than the default alignment, so a stricter request gets null and the old
  // block stays valid.
  return alignment <= alignof(std::max_align_t) ? std::realloc(block, size) : nullptr;
}
