#pragma once
// A group of timers sharing one thread: an ACE timer heap served by the
// thread of a timer-queue adapter, plus the handlers of the timers it holds.
// The thread sleeps until the earliest expiry; a periodic timer keeps its
// phase, so periods missed while the thread was busy are skipped.
#include <ace/Event_Handler.h>
#include <ace/Event_Handler_Handle_Timeout_Upcall.h>
#include <ace/Recursive_Thread_Mutex.h>
#include <ace/Timer_Heap_T.h>
#include <ace/Timer_Queue_Adapters.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>

#include "base/memory/CCriticalSection.h"
#include "net/core/CTimer_Base.h"

namespace Tesk {

using TimerHeap =
    ACE_Timer_Heap_T<ACE_Event_Handler*, ACE_Event_Handler_Handle_Timeout_Upcall, ACE_Recursive_Thread_Mutex>;

class CTimer : public CTimer_Base, public ACE_Thread_Timer_Queue_Adapter<TimerHeap> {
 public:
  // One registered timer.
  class CTimer_Handler : public ACE_Event_Handler {
   public:
    CTimer_Handler(tagRegistTimerDesc::OnTimerFunc callback, uint32_t userValue);
    // Calls the callback; the timer stays scheduled.
    int handle_timeout(const ACE_Time_Value& now, const void* act) override;
    void SetTimerID(int32_t id) { m_iTimerID.exchange(id); }
    int32_t GetTimerID() const { return m_iTimerID; }

   private:
    tagRegistTimerDesc::OnTimerFunc m_pfnCallback;
    std::atomic<int32_t> m_iTimerID{-1};
    uint32_t m_uiUserValue;
  };

  // The thread count only has to be non-zero: the adapter runs one thread.
  explicit CTimer(int32_t threadCount);
  ~CTimer() override;

  bool VStop() override;
  bool VStart() override;
  int32_t VRegistTimer(tagRegistTimerDesc::OnTimerFunc callback, uint32_t userValue, uint32_t intervalMs,
                       uint32_t delayMs) override;
  void VDisplayState(QdLogWorker_Base& sink, uint32_t logId) override;

  void CancelTimer(int32_t id);
  void ResetTimerInterval(int32_t id, uint32_t intervalMs);

 private:
  std::map<int32_t, std::unique_ptr<CTimer_Handler>> m_kHandlers;
  Kt::CCriticalSection m_kLock;
  std::atomic<bool> m_bStarted{false};
  const int32_t m_iThreadCount;
};

}  // namespace Tesk
