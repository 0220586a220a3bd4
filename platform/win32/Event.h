#pragma once
// Auto-reset events (CreateEvent without manual reset, SetEvent, ResetEvent)
// and a wait on several of them that reports the lowest signalled index, as
// WaitForMultipleObjects does when waiting for any one.
#include <cstdint>
#include <initializer_list>

#include "platform/win32/Wait.h"

namespace win32 {

class Event {
 public:
  explicit Event(bool signaled = false) : m_signaled(signaled) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Set();
  void Reset();
  // Takes the signal, waiting for it up to timeoutMs (0: just try).
  WaitResult Wait(uint32_t timeoutMs);

  // Waits until one of the events is signalled and takes the signal of the
  // lowest signalled one: its index, or -1 when the timeout passed or the
  // list is empty.
  static int WaitForAny(std::initializer_list<Event*> events, uint32_t timeoutMs);

 private:
  bool m_signaled;
};

}  // namespace win32
