/*
 * Serves small blocks of default alignment from one pool per size class and the rest from the
 * heap. When the caller will not know the size at release, the block starts with a header that
 * records its total size, and the caller gets the address behind it. Deallocate and Reallocate use
 * that header to find the block's real start and its owner. Initialize must run before small
 * blocks can be served, and the event kind and size knowledge given at release must match those of
 * the allocation.
 */
#include "engine/system/NiStandardAllocator.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/system/NiMemBlockPool.h"

namespace {

// One pool per size class of the default alignment: 16, 32, ... 256 bytes.
std::vector<std::unique_ptr<NiMemBlockPool>> g_pools;

bool IsAlignedKind(NiMemEventType kind) {
  return kind == NI_MEM_ALIGNED_ALLOC || kind == NI_MEM_ALIGNED_REALLOC;
}

// Decides at allocation what MayHoldHeader and the size test decide at release; the rules must
// agree, or a release would step back from a block that has no header.
bool HeaderIsDue(size_t alignment, bool sizeKnownAtRelease, NiMemEventType kind) {
  return alignment == NI_MEM_DEFAULT_ALIGNMENT && !sizeKnownAtRelease && !IsAlignedKind(kind);
}

bool MayHoldHeader(NiMemEventType kind) { return kind != NI_MEM_ALIGNED_FREE && kind != NI_MEM_ALIGNED_REALLOC; }

// Adds the header to a size; false when that would wrap.
bool AddHeader(size_t& size) {
  if (size > SIZE_MAX - NiStandardAllocator::HEADER_SIZE) return false;
  size += NiStandardAllocator::HEADER_SIZE;
  return true;
}

// The size occupies the header's last bytes, directly before the caller's data. ReadHeader uses
// the same offset.
void WriteHeader(uint8_t* raw, size_t size) {
  std::memcpy(raw + NiStandardAllocator::HEADER_SIZE - sizeof(size), &size, sizeof(size));
}

size_t ReadHeader(const uint8_t* raw) {
  size_t size;
  std::memcpy(&size, raw + NiStandardAllocator::HEADER_SIZE - sizeof(size), sizeof(size));
  return size;
}

// No object can be larger than the address difference type allows.
void* HeapAllocate(size_t size, size_t alignment) {
  alignment = std::max(alignment, NI_MEM_DEFAULT_ALIGNMENT);
  // A power of two shares no bit with the number below it; 48 & 47 leaves 32, so 48 is refused.
  if ((alignment & (alignment - 1)) != 0 || size > PTRDIFF_MAX) return nullptr;
  // The heap's own blocks already keep the default alignment, and taking
  // them is cheaper than an aligned request.
  if (alignment <= alignof(std::max_align_t)) return std::malloc(std::max<size_t>(size, 1));
  void* block = nullptr;
  if (posix_memalign(&block, alignment, std::max<size_t>(size, 1)) != 0) return nullptr;
  return block;
}

// The heap has no aligned reallocation: move the block by hand.
void* HeapReallocate(void* block, size_t size, size_t alignment) {
  void* moved = HeapAllocate(size, alignment);
  // On failure the old block is neither copied nor freed and still belongs to the caller. A null
  // block makes this a plain allocation.
  if (moved == nullptr || block == nullptr) return moved;
  // The usable size may exceed what was once requested, so the copy is limited by the new size
  // too.
  std::memcpy(moved, block, std::min(malloc_usable_size(block), size));
  std::free(block);
  return moved;
}

// The size here already includes the header when there is one, so the header can push a block into
// a higher class or onto the heap.
void* TakeBlock(size_t size, size_t alignment, NiMemEventType kind) {
  if (IsAlignedKind(kind) || size > NiStandardAllocator::MAX_POOLED_SIZE || alignment != NI_MEM_DEFAULT_ALIGNMENT) {
    return HeapAllocate(size, alignment);
  }
  NiMemBlockPool* pool = NiStandardAllocator::GetPool(size);
  return pool ? pool->Allocate() : nullptr;
}

void* WithHeader(void* raw, size_t size) {
  WriteHeader(static_cast<uint8_t*>(raw), size);
  return static_cast<uint8_t*>(raw) + NiStandardAllocator::HEADER_SIZE;
}

}  // namespace

NiMemBlockPool* NiStandardAllocator::GetPool(size_t size) {
  // Rounds up to a class: 16 gives index 0, 17 gives 1 and 256 gives 15. Zero is handled apart
  // because size - 1 would wrap.
  size_t index = size == 0 ? 0 : (size - 1) / NI_MEM_DEFAULT_ALIGNMENT;
  return index < g_pools.size() ? g_pools[index].get() : nullptr;
}

void NiStandardAllocator::Initialize() {
  // A repeated call keeps the existing pools, which may have blocks in use.
  if (!g_pools.empty()) return;
  for (size_t size = NI_MEM_DEFAULT_ALIGNMENT; size <= MAX_POOLED_SIZE; size += NI_MEM_DEFAULT_ALIGNMENT) {
    g_pools.push_back(std::make_unique<NiMemBlockPool>(size, CHUNK_BUDGET));
  }
}

void NiStandardAllocator::Shutdown() {
  while (!g_pools.empty()) g_pools.pop_back();
}

bool NiStandardAllocator::IsValidAddress(const void*) { return true; }

void* NiStandardAllocator::Allocate(size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease,
                                    const char*, int, const char*) {
  bool header = HeaderIsDue(alignment, sizeKnownAtRelease, kind);
  // The enlarged size goes back to the caller through the reference and into the header, so a
  // later release picks the same pool or the heap.
  if (header && !AddHeader(size)) return nullptr;
  void* block = TakeBlock(size, alignment, kind);
  if (block == nullptr || !header) return block;
  return WithHeader(block, size);
}

void NiStandardAllocator::Deallocate(void* block, NiMemEventType kind, size_t size) {
  if (block == nullptr) return;
  uint8_t* raw = static_cast<uint8_t*>(block);
  // An unknown size means the address lies behind a header; with a known size it is taken as the
  // block's real start.
  if (MayHoldHeader(kind) && size == NI_MEM_SIZE_UNKNOWN) {
    raw -= HEADER_SIZE;
    size = ReadHeader(raw);
  }
  if (size > MAX_POOLED_SIZE) {
    std::free(raw);
  } else if (NiMemBlockPool* pool = GetPool(size)) {
    pool->Deallocate(raw);
  }
}

void* NiStandardAllocator::Reallocate(void* block, size_t& size, size_t& alignment, NiMemEventType kind,
                                      bool sizeKnownAtRelease, size_t currentSize, const char* file, int line,
                                      const char* function) {
  uint8_t* raw = static_cast<uint8_t*>(block);
  if (MayHoldHeader(kind) && currentSize == NI_MEM_SIZE_UNKNOWN && !sizeKnownAtRelease) {
    raw -= HEADER_SIZE;
    currentSize = ReadHeader(raw);
  }
  bool header = HeaderIsDue(alignment, sizeKnownAtRelease, kind);
  if (header && !AddHeader(size)) return nullptr;
  // Both sizes include the header. A block that is large enough stays in place and reports its old
  // size, so its full capacity remains recorded.
  if (header && currentSize != NI_MEM_SIZE_UNKNOWN && size <= currentSize) {
    size = currentSize;
    return block;
  }
  if (IsAlignedKind(kind) || (currentSize > MAX_POOLED_SIZE && size > MAX_POOLED_SIZE)) {
    // The move starts at the raw address and carries the old header along; WithHeader then
    // overwrites it with the new size.
    void* moved = HeapReallocate(raw, size, alignment);
    if (moved == nullptr || !header) return moved;
    return WithHeader(moved, size);
  }
  // Between a pool and the heap, or between two pools.
  size_t headerSize = header ? HEADER_SIZE : 0;
  // Without the old size there is no bound for the copy below.
  if (currentSize == NI_MEM_SIZE_UNKNOWN || currentSize < headerSize) return nullptr;
  // Allocate adds the header itself, so it must get the size without one; afterwards payload holds
  // the new total.
  size_t payload = size - headerSize;
  void* moved = Allocate(payload, alignment, kind, sizeKnownAtRelease, file, line, function);
  if (moved == nullptr) return nullptr;
  // Copies caller data without headers. With known sizes, growing from 40 to 100 bytes moves from
  // the 48-byte class to the 112-byte class and copies 40 bytes.
  std::memcpy(moved, block, std::min(currentSize - headerSize, size - headerSize));
  // Passing the known size makes Deallocate take raw as it is instead of stepping back a second
  // time.
  Deallocate(raw, kind, currentSize);
  size = payload;
  return moved;
}
