/*
 * Routes the class operators new and delete to the installed engine allocator, marking single
 * objects and arrays with different event types so that each release matches its allocation.
 */
#include "engine/system/NiMemObject.h"

#include <new>

#include "engine/system/NiAllocator.h"
#include "engine/system/NiMemory.h"

namespace {

void* AllocateObject(size_t size, NiMemEventType kind, bool sizeKnownAtRelease) {
  NiAllocator* allocator = NiMemoryGetAllocator();
  // A request for 0 bytes becomes 1, and the single-object delete maps 0 to 1 in the same way, so
  // both sides name the same size.
  if (size == 0) size = 1;
  size_t alignment = NI_MEM_DEFAULT_ALIGNMENT;
  void* block = allocator ? allocator->Allocate(size, alignment, kind, sizeKnownAtRelease, nullptr, -1, nullptr)
                          : nullptr;
  // Also reached when no allocator is installed.
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void ReleaseObject(void* block, NiMemEventType kind, size_t size) {
  NiAllocator* allocator = NiMemoryGetAllocator();
  if (block != nullptr && allocator != nullptr) allocator->Deallocate(block, kind, size);
}

}  // namespace

void* NiMemObject::operator new(size_t size) { return AllocateObject(size, NI_MEM_OBJECT_NEW, true); }

void* NiMemObject::operator new[](size_t size) { return AllocateObject(size, NI_MEM_ARRAY_NEW, false); }

void NiMemObject::operator delete(void* block, size_t size) {
  ReleaseObject(block, NI_MEM_OBJECT_DELETE, size == 0 ? 1 : size);
}

// The array form receives no size, which is why its allocation declares the size as not known at
// release.
void NiMemObject::operator delete[](void* block) { ReleaseObject(block, NI_MEM_ARRAY_DELETE, NI_MEM_SIZE_UNKNOWN); }
