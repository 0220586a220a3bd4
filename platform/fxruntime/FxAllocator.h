#pragma once
// The effects runtime's memory hook: every block the runtime takes goes
// through the current allocator with one of eight categories, and comes
// back to it with the same category. A default allocator (the C heap) is
// current until the application installs its own.
#include <cstddef>

namespace FxStudio {

enum MemoryCategory : int {
  MEMORY_MANAGER = 0,
  MEMORY_PREVIEW = 1,
  MEMORY_BANK = 2,
  MEMORY_FX = 3,
  MEMORY_FX_COMPONENT = 4,
  MEMORY_FX_INPUT = 5,
  MEMORY_FX_INPUT_DATA = 6,
  MEMORY_COMPONENT = 7,
  MEMORY_CATEGORY_COUNT = 8
};

class Allocator {
 public:
  virtual ~Allocator() = default;
  // Null when no memory is left.
  virtual void* Allocate(size_t uiSize, int iCategory) = 0;
  virtual void Free(void* pvBlock, int iCategory) = 0;
};

Allocator* GetAllocator();
// Null puts the default allocator back.
void SetAllocator(Allocator* pkAllocator);

}  // namespace FxStudio
