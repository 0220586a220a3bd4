/*
 * Changes its own atomic count only after the system semaphore has moved, so another thread may
 * briefly read the older count.
 */
#include "engine/system/NiCountedSemaphore.h"

NiCountedSemaphore::NiCountedSemaphore(int32_t initialCount, int32_t maxCount)
    : m_iCount(initialCount), m_iMaxCount(maxCount), m_kSemaphore(initialCount, maxCount) {}

int32_t NiCountedSemaphore::Wait() {
  m_kSemaphore.Wait(win32::Infinite);
  return --m_iCount;
}

int32_t NiCountedSemaphore::Signal() {
  if (!m_kSemaphore.Release(1)) return m_iCount.load();
  return ++m_iCount;
}
