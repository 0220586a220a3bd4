#pragma once
// Engine memory straight from the C heap, each block on its own: a memory
// checker (AddressSanitizer) then sees every overrun of an engine block,
// which the pools of the standard allocator would hide. Only default-aligned
// blocks are ever grown.
#include "engine/system/NiAllocator.h"

class NiHeapAllocator : public NiAllocator {
 public:
  void* Allocate(size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease, const char* file,
                 int line, const char* function) override;
  void Deallocate(void* block, NiMemEventType kind, size_t size) override;
  void* Reallocate(void* block, size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease,
                   size_t currentSize, const char* file, int line, const char* function) override;
  void Initialize() override {}
  void Shutdown() override {}
  bool IsValidAddress(const void* block) override { return block != nullptr; }
};
