/*
 * Releases add units and waits take them, both under one mutex, so the count stays between 0 and
 * the maximum.
 */
#include "platform/win32/Semaphore.h"

#include <stdexcept>

namespace win32 {

Semaphore::Semaphore(int32_t initialCount, int32_t maximumCount) : m_count(initialCount), m_maximum(maximumCount) {
  if (maximumCount < 1 || initialCount < 0 || initialCount > maximumCount) {
    throw std::invalid_argument("semaphore counts out of range");
  }
}

bool Semaphore::Release(int32_t count, int32_t* previousCount) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Subtracting avoids the overflow that adding could cause: at 3 of 5 the room is 2, so releasing
  // 3 is refused.
  if (count < 1 || count > m_maximum - m_count) return false;
  if (previousCount) *previousCount = m_count;
  m_count += count;
  // One release may add units for several waiters, so all are woken to recheck.
  m_changed.notify_all();
  return true;
}

WaitResult Semaphore::Wait(uint32_t timeoutMs) {
  std::unique_lock<std::mutex> lock(m_mutex);
  const WaitResult result = WaitFor(m_changed, lock, timeoutMs, [this] { return m_count > 0; });
  // A wait that was not signaled leaves the count unchanged.
  if (result == WaitResult::Signaled) --m_count;
  return result;
}

}  // namespace win32
