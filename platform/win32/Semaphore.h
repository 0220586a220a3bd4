#pragma once
// A counting semaphore with a maximum (CreateSemaphore, ReleaseSemaphore and
// a wait on it).
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "platform/win32/Wait.h"

namespace win32 {

class Semaphore {
 public:
  // Throws std::invalid_argument unless 0 <= initial <= maximum and
  // maximum >= 1, where Windows refuses to create the semaphore.
  Semaphore(int32_t initialCount, int32_t maximumCount);
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;

  // Adds count; false, with nothing added, when count is below 1 or the
  // result would pass the maximum. previousCount, when given, receives the
  // count before the call.
  bool Release(int32_t count, int32_t* previousCount = nullptr);
  // Takes one unit, waiting for it up to timeoutMs (0: just try).
  WaitResult Wait(uint32_t timeoutMs);

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  int32_t m_count;
  const int32_t m_maximum;
};

}  // namespace win32
