/*
 * Routes raw buffer requests to one installed allocator, held in a pointer local to this file. The
 * public functions choose the alignment and event kind, and the local helpers test the pointer and
 * fill in the remaining arguments. Block sizes are not recorded here, so reallocation and release
 * pass the old size as unknown.
 */
#include "engine/system/NiMemory.h"

#include <cstring>

#include "engine/system/NiAllocator.h"

namespace {

NiAllocator* g_allocator = nullptr;

void* Allocate(size_t size, size_t alignment, NiMemEventType kind) {
  if (g_allocator == nullptr) return nullptr;
  if (size == 0) size = 1;
  // The allocator takes size and alignment by reference, so any change it makes lands in these
  // local copies and the caller does not see it.
  return g_allocator->Allocate(size, alignment, kind, false, nullptr, -1, nullptr);
}

void* Reallocate(void* block, size_t size, size_t alignment, NiMemEventType kind) {
  if (g_allocator == nullptr) return nullptr;
  return g_allocator->Reallocate(block, size, alignment, kind, false, NI_MEM_SIZE_UNKNOWN, nullptr, -1, nullptr);
}

void Release(void* block, NiMemEventType kind) {
  if (block == nullptr || g_allocator == nullptr) return;
  g_allocator->Deallocate(block, kind, NI_MEM_SIZE_UNKNOWN);
}

}  // namespace

void NiMemoryStartup(NiAllocator* allocator) {
  g_allocator = allocator;
  // The pointer is already set, so requests made through these functions during Initialize reach
  // the allocator.
  if (g_allocator != nullptr) g_allocator->Initialize();
}

void NiMemoryShutdown() {
  if (g_allocator == nullptr) return;
  g_allocator->Shutdown();
  // Cleared only after Shutdown returns, so releases made while it runs still arrive.
  g_allocator = nullptr;
}

bool NiMemoryIsStarted() { return g_allocator != nullptr; }

NiAllocator* NiMemoryGetAllocator() { return g_allocator; }

void* NiMemAlloc(size_t size) { return Allocate(size, NI_MEM_DEFAULT_ALIGNMENT, NI_MEM_ALLOC); }

void* NiMemRealloc(void* block, size_t size) {
  // Tested before the null block, so null with size 0 gives null and not a 1-byte block.
  if (size == 0) {
    Release(block, NI_MEM_FREE);
    return nullptr;
  }
  if (block == nullptr) return NiMemAlloc(size);
  return Reallocate(block, size, NI_MEM_DEFAULT_ALIGNMENT, NI_MEM_REALLOC);
}

void NiMemFree(void* block) { Release(block, NI_MEM_FREE); }

void* NiMemAlignedAlloc(size_t size, size_t alignment) { return Allocate(size, alignment, NI_MEM_ALIGNED_ALLOC); }

void* NiMemAlignedRealloc(void* block, size_t size, size_t alignment) {
  if (size == 0) {
    Release(block, NI_MEM_ALIGNED_FREE);
    return nullptr;
  }
  if (block == nullptr) return NiMemAlignedAlloc(size, alignment);
  return Reallocate(block, size, alignment, NI_MEM_ALIGNED_REALLOC);
}

void NiMemAlignedFree(void* block) { Release(block, NI_MEM_ALIGNED_FREE); }

char* NiMemStrDup(const char* text) {
  if (text == nullptr) return nullptr;
  size_t bytes = std::strlen(text) + 1;
  char* copy = static_cast<char*>(NiMemAlloc(bytes));
  if (copy != nullptr) std::memcpy(copy, text, bytes);
  return copy;
}

bool NiMemIsValidAddress(const void* block) { return g_allocator != nullptr && g_allocator->IsValidAddress(block); }
