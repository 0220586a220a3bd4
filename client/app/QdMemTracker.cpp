/*
 * Adds call site statistics to the engine's memory tracker. The base class does the allocating and
 * releasing, and the collector then gets the requested size of the block, positive for an
 * allocation and negative for a release.
 */
#include "client/app/QdMemTracker.h"

#include "client/app/QdMemStatusMan.h"
#include "engine/system/NiStandardAllocator.h"
#include "platform/win32/CriticalSectionLock.h"

QdMemTracker::QdMemTracker(QdMemStatusMan& kCollector)
    : NiMemTracker(new NiStandardAllocator, true, 65536, 4096, false, true), m_kCollector(kCollector) {}

void* QdMemTracker::Allocate(size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease,
                             const char* file, int line, const char* function) {
  win32::CriticalSectionLock kGuard(m_kLock);
  void* pvBlock = NiMemTracker::Allocate(size, alignment, kind, sizeKnownAtRelease, file, line, function);
  const NiAllocUnit* pkUnit = pvBlock ? FindAllocUnit(pvBlock) : nullptr;
  if (pkUnit) m_kCollector.Record(*pkUnit, static_cast<int64_t>(pkUnit->m_stRequestedSize));
  return pvBlock;
}

void QdMemTracker::Deallocate(void* block, NiMemEventType kind, size_t size) {
  if (!block) return;
  win32::CriticalSectionLock kGuard(m_kLock);
  const NiAllocUnit* pkUnit = FindAllocUnit(block);
  if (!pkUnit) return;
  // Copied first, because the record may not be read any more once the base class has released the
  // block.
  const NiAllocUnit kReleased = *pkUnit;
  NiMemTracker::Deallocate(block, kind, size);
  m_kCollector.Record(kReleased, -static_cast<int64_t>(kReleased.m_stRequestedSize));
}
