#pragma once
// Raw engine buffers (string entries, debug lines, array storage, list-node
// blocks). One place decides where they come from; today the C heap.
#include <cstddef>
#include <cstdlib>

class EngineHeap {
 public:
  // Never returns null for a size of 0.
  static void* Alloc(size_t stSize) { return std::malloc(stSize == 0 ? 1 : stSize); }
  static void Free(void* pvMem) { std::free(pvMem); }
};
