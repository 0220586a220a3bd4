/*
 * Runs periodic callbacks from an ACE timer heap served by the adapter's thread. The heap holds
 * only raw handler pointers, while the map owns the handlers under their timer ids, so a timer
 * must leave the heap before its handler is destroyed. Registration, cancelling and stopping
 * change both under one lock.
 */
#include "net/core/CTimer.h"

#include <ace/Thread_Manager.h>

#include "base/log/QdLogWorker_Base.h"
#include "base/memory/CAutoLock.h"
#include "base/text/vstring.h"

namespace Tesk {
namespace {

// Splits into seconds and microseconds: 1500 ms becomes 1 s and 500000 us.
ACE_Time_Value FromMilliseconds(uint32_t ms) { return ACE_Time_Value(ms / 1000, (ms % 1000) * 1000); }

}  // namespace

CTimer::CTimer_Handler::CTimer_Handler(tagRegistTimerDesc::OnTimerFunc callback, uint32_t userValue)
    : ACE_Event_Handler(nullptr, ACE_Event_Handler::LO_PRIORITY), m_pfnCallback(callback), m_uiUserValue(userValue) {}

int CTimer::CTimer_Handler::handle_timeout(const ACE_Time_Value& /*now*/, const void* /*act*/) {
  m_pfnCallback(m_uiUserValue);
  // ACE cancels a timer only when its handler returns -1, so 1 keeps it periodic.
  return 1;
}

CTimer::CTimer(int32_t threadCount) : m_iThreadCount(threadCount) {}

CTimer::~CTimer() { VStop(); }

bool CTimer::VStop() {
  Kt::CAutoLock guard(m_kLock);
  deactivate();
  // The thread is joined before the handlers go, so no callback can run on a destroyed one.
  ACE_Thread_Manager::instance()->wait_task(this);
  for (auto& entry : m_kHandlers) cancel(entry.first);
  m_kHandlers.clear();
  return true;
}

bool CTimer::VStart() {
  Kt::CAutoLock guard(m_kLock);
  // A stop leaves m_bStarted set, which is why a second start is refused.
  if (m_bStarted || m_iThreadCount == 0) return false;
  // Windows runs the thread at its "highest" priority; raising a thread's
  // priority needs privileges on Linux, so it runs at the default one.
  if (activate(THR_NEW_LWP | THR_JOINABLE | THR_INHERIT_SCHED, m_iThreadCount) != 0) return false;
  m_bStarted = true;
  return true;
}

int32_t CTimer::VRegistTimer(tagRegistTimerDesc::OnTimerFunc callback, uint32_t userValue, uint32_t intervalMs,
                             uint32_t delayMs) {
  Kt::CAutoLock guard(m_kLock);
  if (intervalMs == 0) return 0;
  auto handler = std::make_unique<CTimer_Handler>(callback, userValue);
  // ACE expects an absolute first expiry, so the delay is added to the queue's own clock; a delay
  // of 0 is due at once.
  const ACE_Time_Value first = timer_queue()->gettimeofday() + FromMilliseconds(delayMs);
  const long id = schedule(handler.get(), nullptr, first, FromMilliseconds(intervalMs));
  // The heap hands out 0 too once its ids wrap; 0 means failure to callers.
  if (id == -1 || id == 0) {
    // The heap entry must go, since the handler it points to is deleted on return.
    if (id == 0) cancel(id);
    return 0;
  }
  handler->SetTimerID(static_cast<int32_t>(id));
  m_kHandlers.emplace(static_cast<int32_t>(id), std::move(handler));
  return static_cast<int32_t>(id);
}

void CTimer::VDisplayState(QdLogWorker_Base& sink, uint32_t logId) {
  sink.Post(tagDebugLogMessage(logId, 1,
                               Kt::vstring(L"===== Timer State Display ===== IsRun[") << bool(m_bStarted) << L"]"));
  Kt::CAutoLock guard(m_kLock);
  sink.Post(tagDebugLogMessage(logId, 2,
                               Kt::vstring(L"TimerCount [") << m_kHandlers.size() << L"] Thread Count ["
                                                            << m_iThreadCount << L"]"));
}

void CTimer::CancelTimer(int32_t id) {
  Kt::CAutoLock guard(m_kLock);
  // Out of the heap first, then the erase deletes the handler.
  cancel(id);
  m_kHandlers.erase(id);
}

void CTimer::ResetTimerInterval(int32_t id, uint32_t intervalMs) {
  Kt::CAutoLock guard(m_kLock);
  // Changes the repeat interval only; the expiry already scheduled stands.
  timer_queue()->reset_interval(id, FromMilliseconds(intervalMs));
}

}  // namespace Tesk
