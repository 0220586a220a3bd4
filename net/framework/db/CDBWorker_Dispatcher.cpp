/*
 * Queues copies of submitted transactions and routes them from one thread to the workers that run
 * them. Routing first looks for workers already holding one of the transaction's keys and falls
 * back on queue length when there are none. VInit creates the workers and has to come before
 * VActivate starts the routing thread, which otherwise finds nowhere to send work. The stop flag
 * links that thread's loop with shutdown, and the query record is shared with the display call
 * under its own lock.
 */
#include "net/framework/db/CDBWorker_Dispatcher.h"

#include <ace/OS_NS_sys_time.h>

#include <chrono>
#include <new>
#include <thread>

#include "base/filter/CLocal.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/log/tagInitLogDesc.h"
#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"

namespace Tesk {
namespace {

constexpr auto kSplitKeyWait = std::chrono::milliseconds(1);

QdLogWorker_Wrapper_Task& DatabaseLogTask() { return Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance(); }

}  // namespace

CDBWorker_Dispatcher::CDBWorker_Dispatcher(const tagInitDBDesc& desc) : CDBWorker_Base(desc) {
  // The queue counts an item as sizeof(tagDB_QUERY_TRAN) bytes, so scaling by that size turns the
  // mark into a limit on items.
  msg_queue()->high_water_mark(kQueueCapacity * sizeof(tagDB_QUERY_TRAN));
  if (desc.LogErrors == 0) return;
  DatabaseLogTask().Init(LogDesc(desc));  // refused when the log exists: it is the same log
}

tagInitLogDesc CDBWorker_Dispatcher::LogDesc(const tagInitDBDesc& desc) {
  tagInitLogDesc log;
  log.m_dwLogID = kLogId;
  log.m_dwOutputFlags = tagInitLogDesc::kFile | tagInitLogDesc::kConsole;
  log.m_iMaxLevel = 15;
  log.m_dwConsoleAttribute = 9;
  log.m_kFolder = desc.LogFolder;
  log.m_kLogName = desc.Info.GetCatalog();
  log.m_kLocaleName = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().GetLanguage();
  return log;
}

CDBWorker_Dispatcher::~CDBWorker_Dispatcher() {
  VDeactivate();
  // What was never routed goes with the dispatcher, unanswered.
  DrainQueued(*this, [](const tagDB_QUERY_TRAN& /*left*/) {});
}

bool CDBWorker_Dispatcher::VInit() {
  const uint32_t count = m_kDesc.ConnectionCount;
  if (count == 0 || !RegistDBConn(m_kDesc.Info)) return false;
  // The test comes before the decrement, so index 0 is still created: a count of 3 gives indexes
  // 2, 1 and 0.
  for (uint32_t i = count; i-- > 0;) {
    std::unique_ptr<CDBWorker> worker(new (std::nothrow) CDBWorker(m_kDesc, VGetConnectionString(),
                                                                    &DatabaseLogTask(), kLogId,
                                                                    static_cast<int32_t>(i)));
    // Workers started before a failure stay in the list, where VDeactivate stops them.
    if (worker == nullptr || !worker->VInit()) return false;
    worker->VActivate(0);
    m_kWorkers.push_back(std::move(worker));
  }
  return true;
}

bool CDBWorker_Dispatcher::RegistDBConn(const DB_INFO& info) {
  if (!Connect(info, m_kDesc.LogErrors != 0)) return false;
  if (m_kDesc.LogErrors != 0) {
    DatabaseLogTask().Post(tagDebugLogMessage(
        kLogId, 6,
        Kt::vstring(L"[Tesk::CDBWorker_Dispatcher::RegistDBConn] DBConn Reg.....DBIndex[") << info.DBId << L"]"));
  }
  return true;
}

Kt::HRESULT CDBWorker_Dispatcher::VPutQuery(tagDB_QUERY_TRAN* tran) {
  if (tran == nullptr) return Kt::E_FAIL;
  std::unique_ptr<tagDB_QUERY_TRAN> copy(new (std::nothrow) tagDB_QUERY_TRAN(*tran));
  if (copy == nullptr) return Kt::E_FAIL;
  // The queue expects a point in time, not a duration, hence the current time plus 1000
  // microseconds.
  ACE_Time_Value deadline = ACE_OS::gettimeofday() + ACE_Time_Value(0, 1000);
  if (putq(copy.get(), &deadline) == -1) return Kt::E_FAIL;
  // From here the queue owns the copy. When putq fails, the unique_ptr still owns it and frees it.
  copy.release();
  return Kt::S_OK;
}

bool CDBWorker_Dispatcher::VActivate(int /*threads*/) {
  // The stop flag is not cleared again, so a stopped dispatcher cannot be restarted. A repeated
  // call while the thread runs returns true without starting a second one.
  if (thr_count() != 0 || m_bStop) return thr_count() != 0;
  return activate(THR_NEW_LWP | THR_JOINABLE | THR_INHERIT_SCHED, 1) == 0;
}

bool CDBWorker_Dispatcher::VDeactivate() {
  // Set before the queue is woken: svc rereads the flag when its wait fails and would otherwise go
  // back to waiting.
  m_bStop = true;
  // The routing thread must end before the workers do, because it may be waiting in VProcessQuery
  // for keys that only running workers release.
  const bool ended = EndThread(*this);
  // Transactions still queued stay there, unrouted.
  for (const auto& worker : m_kWorkers) worker->VDeactivate();
  return ended;
}

size_t CDBWorker_Dispatcher::VGetQueueSize() const {
  return const_cast<CDBWorker_Dispatcher*>(this)->msg_queue()->message_count();
}

int CDBWorker_Dispatcher::svc() {
  while (!m_bStop) {
    tagDB_QUERY_TRAN* next = nullptr;
    // Waits without a time limit; deactivating the queue in EndThread makes this fail, and the
    // loop then checks the flag.
    if (getq(next, nullptr) == -1) continue;
    VProcessQuery(next);
  }
  return 1;
}

void CDBWorker_Dispatcher::CountQueries(const tagDB_QUERY_TRAN& tran) {
  // The routing thread writes the record while VDisplayQueryRecord may be reading it from another
  // thread.
  Kt::CAutoLock guard(m_kQueryRecordLock);
  for (const DBQuery& query : tran.Queries) ++m_kQueryRecord[query.ProcName];
}

CDBWorker* CDBWorker_Dispatcher::LeastLoadedWorker() const {
  CDBWorker* pick = nullptr;
  for (const auto& worker : m_kWorkers) {
    // The strict comparison keeps the earlier worker on a tie: sizes 2, 1, 1 pick the second in
    // the list.
    if (pick == nullptr || pick->VGetQueueSize() > worker->VGetQueueSize()) pick = worker.get();
  }
  return pick;
}

Kt::HRESULT CDBWorker_Dispatcher::VProcessQuery(tagDB_QUERY_TRAN* tran) {
  // Takes ownership at once, so the transaction is freed on a path that hands it to no worker.
  std::unique_ptr<tagDB_QUERY_TRAN> owned(tran);
  CountQueries(*owned);
  for (;;) {
    int holders = 0;
    CDBWorker* holder = nullptr;
    for (const auto& worker : m_kWorkers) {
      if (worker->HoldsAnyKey(*owned)) {
        ++holders;
        holder = worker.get();
      }
    }
    // A single holder must get the transaction, so that it queues behind the earlier work on that
    // key. With key A on one worker and key B on another, a transaction naming both counts two
    // holders and waits; once B is released, the count is one and it goes to the worker with A.
    if (holders == 1) {
      holder->VPutQuery(owned.release());
      return Kt::S_OK;
    }
    if (holders == 0) break;
    // The keys are spread over workers: wait until all but one let go. The
    // workers run until this thread has ended, so the wait ends.
    std::this_thread::sleep_for(kSplitKeyWait);
  }
  CDBWorker* pick = LeastLoadedWorker();
  // A dispatcher whose workers were never made has nowhere to hand work.
  if (pick == nullptr) {
    ReportNotQueued(*owned);
    return Kt::S_OK;
  }
  pick->VPutQuery(owned.release());
  return Kt::S_OK;
}

// Bypasses the queue and the query record, and returns the worker's own result. A worker without
// keys is preferred, since it has no unfinished keyed work; if all hold keys, the first in the
// list is used.
Kt::HRESULT CDBWorker_Dispatcher::DirectProcessQuery(tagDB_QUERY_TRAN* tran) {
  if (m_kWorkers.empty()) return Kt::E_FAIL;
  for (const auto& worker : m_kWorkers) {
    if (worker->IsKeySetEmpty()) return worker->VProcessQuery(tran);
  }
  return m_kWorkers.front()->VProcessQuery(tran);
}

void CDBWorker_Dispatcher::VDisplayState(QdLogWorker_Base& log, uint32_t logId) {
  log.Post(tagDebugLogMessage(
      logId, 0, Kt::vstring(L"===== CDBWorker_Dispatcher State Display ===== IsRun[") << RunText(!m_bStop) << L"]"));
  log.Post(tagDebugLogMessage(logId, 1, L"ConnInfo [" + m_kDesc.Info.Text() + L"]"));
  log.Post(tagDebugLogMessage(logId, 1, Kt::vstring(L"------------ DB Dispatcher Queue Size = ") << VGetQueueSize()));
  uint32_t queued = 0;
  uint32_t processed = 0;
  for (const auto& worker : m_kWorkers) {
    log.Post(tagDebugLogMessage(logId, 1,
                                Kt::vstring(L"------------ DB Worker Queue Size = ") << worker->VGetQueueSize()));
    queued += worker->QueuedCount();
    processed += worker->ProcessedCount();
  }
  log.Post(tagDebugLogMessage(logId, 1,
                              Kt::vstring(L"------------ Queued Complete Query Count = [") << queued << L"]"));
  log.Post(tagDebugLogMessage(logId, 1,
                              Kt::vstring(L"------------ Processed Complete Query Count = [") << processed << L"]"));
  // Unsigned subtraction keeps the difference right after a counter wraps: queued 2 and processed
  // 4294967295 give 3.
  log.Post(tagDebugLogMessage(logId, 1,
                              Kt::vstring(L"------------ Queued - Processed = [") << (queued - processed) << L"]"));
}

void CDBWorker_Dispatcher::VDisplayQueryRecord(QdLogWorker_Base& log, uint32_t logId) {
  log.Post(tagDebugLogMessage(logId, 0,
                              Kt::vstring(L"===== CDBWorker_Dispatcher Query Record Display ===== IsRun[")
                                  << RunText(!m_bStop) << L"]"));
  log.Post(tagDebugLogMessage(logId, 1, L"ConnInfo [" + m_kDesc.Info.Text() + L"]"));
  Kt::CAutoLock guard(m_kQueryRecordLock);
  for (const auto& [name, count] : m_kQueryRecord) {
    log.Post(tagDebugLogMessage(logId, 1, Kt::vstring(name) << L" - " << count));
  }
}

bool CDBWorker_Dispatcher::VIsQueueEmpty(QdLogWorker_Base& log, uint32_t logId) {
  for (const auto& worker : m_kWorkers) {
    const size_t size = worker->VGetQueueSize();
    if (size == 0) continue;
    // The first worker with waiting transactions settles the answer, so it is the only one logged.
    log.Post(tagDebugLogMessage(logId, 5, Kt::vstring(L"DB_Worker QueryCount = ") << size));
    return false;
  }
  return true;
}

}  // namespace Tesk
