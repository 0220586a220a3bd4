#pragma once
// The engine's default allocator: requests of up to 256 bytes come from
// process-wide block pools, everything else from the platform's aligned heap.
// Blocks whose size the caller will not repeat at release time carry a size
// header in front of the returned pointer.
#include "engine/system/NiAllocator.h"

class NiMemBlockPool;

class NiStandardAllocator : public NiAllocator {
 public:
  static constexpr size_t MAX_POOLED_SIZE = 256;
  static constexpr size_t CHUNK_BUDGET = 25600;
  // The header keeps the returned pointer on the default alignment; the size
  // sits in its last eight bytes.
  static constexpr size_t HEADER_SIZE = NI_MEM_DEFAULT_ALIGNMENT;

  void* Allocate(size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease,
                 const char* file, int line, const char* function) override;
  void Deallocate(void* block, NiMemEventType kind, size_t size) override;
  void* Reallocate(void* block, size_t& size, size_t& alignment, NiMemEventType kind,
                   bool sizeKnownAtRelease, size_t currentSize, const char* file, int line,
                   const char* function) override;
  // Creates the process-wide pools; Shutdown destroys them with all their
  // chunks.
  void Initialize() override;
  void Shutdown() override;
  bool IsValidAddress(const void* block) override;

  // The pool serving a total size (header included) of 1 to 256 bytes, or
  // null when the pools do not exist.
  static NiMemBlockPool* GetPool(size_t size);
};
