#pragma once
// The effects runtime's allocator for the whole run of the program: it
// counts, per memory category, the bytes and blocks taken and given back,
// the largest block and the largest amount outstanding, and the peak over
// all categories, and writes a report when the runtime shuts down. Blocks
// come from the engine allocator behind a 16-byte header holding their
// size, so they keep the engine's alignment. The runtime is used by one
// thread at a time: no lock.
#include <cstddef>
#include <cstdint>

#include "platform/fxruntime/FxAllocator.h"

class QdFxAllocator : public FxStudio::Allocator {
 public:
  struct Category {
    uint32_t uiBytesAllocated = 0;
    uint32_t uiBytesReleased = 0;
    // The largest outstanding byte count ("Max Concurrent Allocations").
    uint32_t uiMaxConcurrent = 0;
    uint32_t uiMaxSingle = 0;
    uint32_t uiAllocations = 0;
    uint32_t uiReleases = 0;
  };

  static const char* const CATEGORY_NAMES[FxStudio::MEMORY_CATEGORY_COUNT];

  // Installs itself as the runtime's allocator; the destructor puts the
  // previous one back.
  QdFxAllocator();
  ~QdFxAllocator() override;
  QdFxAllocator(const QdFxAllocator&) = delete;
  QdFxAllocator& operator=(const QdFxAllocator&) = delete;

  void* Allocate(size_t uiSize, int iCategory) override;
  // Null is ignored.
  void Free(void* pvBlock, int iCategory) override;
  // The counters to the engine's debug log.
  void Report() const;

  const Category& GetCategory(int iCategory) const;
  int32_t GetCurrentBytes() const { return m_iCurrentBytes; }
  int32_t GetPeakBytes() const { return m_iPeakBytes; }

 private:
  // A category outside 0-7 is counted as the last.
  Category& CategoryOf(int iCategory);

  FxStudio::Allocator* m_pkPrevious;
  Category m_akCategories[FxStudio::MEMORY_CATEGORY_COUNT];
  int32_t m_iCurrentBytes = 0;
  int32_t m_iPeakBytes = 0;
};

extern QdFxAllocator g_kFxAllocator;
