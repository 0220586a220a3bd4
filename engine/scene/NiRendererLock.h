#pragma once
// One of the renderer's locks: a critical section that its owner may take
// again, with the owning thread and the depth of its takes, so that the
// renderer can act on the outermost take and release.
#include <atomic>
#include <cstdint>

#include "platform/win32/CriticalSection.h"

class NiRendererLock {
 public:
  // True for the outermost take of the calling thread.
  bool Lock();
  // True for the release of the outermost take. A thread that does not hold
  // the lock releases nothing and gets false.
  bool Unlock();

  // The calling thread holds the lock by one take only.
  bool IsLastTake() const;

  // The owning thread (0 when free) and its number of takes.
  uint32_t GetOwnerThread() const { return m_uiOwnerThread.load(); }
  uint32_t GetLockCount() const { return m_uiLockCount; }

 private:
  win32::CriticalSection m_kSection;
  std::atomic<uint32_t> m_uiOwnerThread{0};
  uint32_t m_uiLockCount = 0;
};
