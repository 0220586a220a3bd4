#pragma once
// The interface through which every engine object and buffer gets its memory.
// One allocator is installed process-wide at engine start-up; a tracking
// allocator can be slid in front of the standard one.
#include <cstddef>
#include <cstdint>

// Which entry point made a request; allocators branch on it.
enum NiMemEventType : uint32_t {
  NI_MEM_OBJECT_NEW = 1,
  NI_MEM_ARRAY_NEW = 2,
  NI_MEM_OBJECT_DELETE = 3,
  NI_MEM_ARRAY_DELETE = 4,
  NI_MEM_ALLOC = 5,
  NI_MEM_REALLOC = 6,
  NI_MEM_ALIGNED_ALLOC = 7,
  NI_MEM_ALIGNED_REALLOC = 8,
  NI_MEM_FREE = 9,
  NI_MEM_ALIGNED_FREE = 10,
};

// A size the caller does not know (all bits set).
constexpr size_t NI_MEM_SIZE_UNKNOWN = static_cast<size_t>(-1);

// Alignment of every engine block that does not ask for its own. The engine
// was laid out for 4 bytes; x86-64 code expects 16 (SSE, long double).
constexpr size_t NI_MEM_DEFAULT_ALIGNMENT = 16;

class NiAllocator {
 public:
  virtual ~NiAllocator() = default;

  // Returns the block or null. May enlarge the size and change the alignment;
  // the caller sees what was actually taken. File and function may be null,
  // the line is -1 when not given.
  virtual void* Allocate(size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease,
                         const char* file, int line, const char* function) = 0;
  // The size is the one the block was allocated with, or NI_MEM_SIZE_UNKNOWN.
  virtual void Deallocate(void* block, NiMemEventType kind, size_t size) = 0;
  // The current size is NI_MEM_SIZE_UNKNOWN when not given.
  virtual void* Reallocate(void* block, size_t& size, size_t& alignment, NiMemEventType kind,
                           bool sizeKnownAtRelease, size_t currentSize, const char* file, int line,
                           const char* function) = 0;
  virtual void Initialize() = 0;
  virtual void Shutdown() = 0;
  // True when the block is a live allocation of this allocator.
  virtual bool IsValidAddress(const void* block) = 0;
};
