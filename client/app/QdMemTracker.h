#pragma once
// The engine memory tracker that also reports every tracked allocation and
// release, by call site, to the memory status collector (QdMemStatusMan).
#include "engine/system/NiMemTracker.h"

class QdMemStatusMan;

class QdMemTracker : public NiMemTracker {
 public:
  // Over a standard allocator: log on, 65,536 records at once and 4,096
  // more at a time, no validation of all blocks, guard bytes on.
  explicit QdMemTracker(QdMemStatusMan& kCollector);

  void* Allocate(size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease, const char* file,
                 int line, const char* function) override;
  void Deallocate(void* block, NiMemEventType kind, size_t size) override;

 private:
  QdMemStatusMan& m_kCollector;
};
