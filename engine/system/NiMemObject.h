#pragma once
// Base of every engine object: its class operators take memory from the
// installed engine allocator.
#include <cstddef>

class NiMemObject {
 public:
  // Throw std::bad_alloc when the allocator refuses.
  static void* operator new(size_t size);
  static void* operator new[](size_t size);
  static void operator delete(void* block, size_t size);
  static void operator delete[](void* block);
};
