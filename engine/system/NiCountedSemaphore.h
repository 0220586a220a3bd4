#pragma once
// A semaphore that also keeps a count of its own beside the system's.
#include <atomic>
#include <cstdint>

#include "engine/system/NiMemObject.h"
#include "platform/win32/Semaphore.h"

class NiCountedSemaphore : public NiMemObject {
 public:
  explicit NiCountedSemaphore(int32_t initialCount = 0, int32_t maxCount = 1);

  // Waits without time limit; returns the count after taking one.
  int32_t Wait();
  // Adds one; a signal past the maximum is refused and changes nothing.
  int32_t Signal();
  int32_t GetCount() const { return m_iCount.load(); }
  int32_t GetMaxCount() const { return m_iMaxCount; }

 private:
  std::atomic<int32_t> m_iCount;
  const int32_t m_iMaxCount;
  win32::Semaphore m_kSemaphore;
};
