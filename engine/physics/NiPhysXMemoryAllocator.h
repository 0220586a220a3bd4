#pragma once
// Hands the SDK's memory requests to the engine allocator.
#include "platform/physics/NxUserAllocator.h"

class NiPhysXMemoryAllocator : public NxUserAllocator {
 public:
  void* malloc(size_t size) override;
  void* realloc(void* memory, size_t size) override;
  void free(void* memory) override;
};
