/*
 * Moves the cost of freeing big value lists from the caller to eraser threads. EraseResult swaps
 * the values into a small carrier and queues it, svc deletes carriers until the stop flag is set,
 * and the destructor frees the rest.
 */
#include "net/framework/db/CDBWorker_Eraser.h"

#include <ace/OS_NS_sys_time.h>
#include <ace/Thread_Manager.h>

#include <memory>
#include <new>

#include "base/log/QdLogWorker_Base.h"
#include "base/text/vstring.h"

namespace Tesk {

CDBWorker_Eraser::CDBWorker_Eraser() : CDBWorker_Base(tagInitDBDesc()) {
  msg_queue()->high_water_mark(kQueueCapacity * sizeof(tagDBResult));
}

CDBWorker_Eraser::~CDBWorker_Eraser() {
  VDeactivate();
  // The current time serves as an already expired deadline, so the drain ends at the first empty
  // read instead of waiting.
  ACE_Time_Value now = ACE_OS::gettimeofday();
  tagDBResult* left = nullptr;
  while (msg_queue()->dequeue_head(left, &now) != -1) delete left;
}

bool CDBWorker_Eraser::VActivate(int threads) {
  if (threads == 0) return true;
  // Cleared so that the eraser can be started again after VDeactivate.
  m_bStop = false;
  return activate(THR_NEW_LWP | THR_JOINABLE | THR_INHERIT_SCHED, threads) == 0;
}

bool CDBWorker_Eraser::VDeactivate() {
  m_bStop = true;
  return ACE_Thread_Manager::instance()->wait_task(this) == 0;
}

size_t CDBWorker_Eraser::VGetQueueSize() const {
  return const_cast<CDBWorker_Eraser*>(this)->msg_queue()->message_count();
}

void CDBWorker_Eraser::VDisplayState(QdLogWorker_Base& log, uint32_t logId) {
  log.Post(tagDebugLogMessage(logId, 1, Kt::vstring(L"===== CDBWorker_Eraser State Display ===== IsRun[")
                                            << RunText(!m_bStop) << L"]"));
}

Kt::HRESULT CDBWorker_Eraser::EraseResult(tagDBResult& result) {
  std::unique_ptr<tagDBResult> erased(new (std::nothrow) tagDBResult());
  if (erased == nullptr) return Kt::S_OK;
  erased->Values.swap(result.Values);
  // Waits while the queue is full. On failure the carrier is destroyed here, and the values with
  // it, on the caller's thread.
  if (putq(erased.get(), nullptr) == -1) return Kt::E_FAIL;
  erased.release();
  return Kt::S_OK;
}

int CDBWorker_Eraser::svc() {
  while (!m_bStop) {
    tagDBResult* next = nullptr;
    // The 1 ms limit lets an idle thread notice the stop flag without being woken.
    ACE_Time_Value deadline = ACE_OS::gettimeofday() + ACE_Time_Value(0, 1000);
    if (getq(next, &deadline) != -1) delete next;
  }
  return 1;
}

}  // namespace Tesk
