#include "platform/fxruntime/FxAllocator.h"

#include <atomic>
#include <cstdlib>

namespace {

class HeapFxAllocator : public FxStudio::Allocator {
 public:
  void* Allocate(size_t uiSize, int) override { return std::malloc(uiSize); }
  void Free(void* pvBlock, int) override { std::free(pvBlock); }
};

// Made on first use, so that an allocator installed while the program's
// static objects are built finds it; never destroyed.
FxStudio::Allocator& DefaultFxAllocator() {
  static FxStudio::Allocator& kDefault = *new HeapFxAllocator;
  return kDefault;
}

std::atomic<FxStudio::Allocator*>& CurrentFxAllocator() {
  static std::atomic<FxStudio::Allocator*> kCurrent{&DefaultFxAllocator()};
  return kCurrent;
}

}  // namespace

namespace FxStudio {

Allocator* GetAllocator() { return CurrentFxAllocator().load(); }

void SetAllocator(Allocator* pkAllocator) {
  CurrentFxAllocator().store(pkAllocator ? pkAllocator : &DefaultFxAllocator());
}

}  // namespace FxStudio
