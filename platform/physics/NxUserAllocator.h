#pragma once
// Memory the SDK takes for its objects, supplied by the caller.
#include <cstddef>

class NxUserAllocator {
 public:
  virtual ~NxUserAllocator() = default;
  virtual void* malloc(size_t size) = 0;
  virtual void* realloc(void* memory, size_t size) = 0;
  virtual void free(void* memory) = 0;
};
