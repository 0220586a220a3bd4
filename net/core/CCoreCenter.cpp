#include "net/core/CCoreCenter.h"

#include <ace/Log_Category.h>
#include <ace/Proactor.h>
#include <ace/Thread_Manager.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <new>
#include <thread>

#include "base/files/LzoCompression.h"
#include "base/filter/CLocal.h"
#include "base/log/QdLogWorker_Base.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/log/tagInitLogDesc.h"
#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "net/core/CCoreConnector.h"
#include "net/core/CCoreRegister.h"
#include "net/core/CEpollProactor.h"
#include "net/core/CTimer.h"
#include "net/core/CoreLog.h"
#include "net/core/RegistCodes.h"
#include "net/core/WorkerFactory.h"
#include "net/core/tagInitCoreDesc.h"
#include "net/core/tagInitDBDesc.h"
#include "net/core/tagInitFinalSignal.h"
#include "net/core/tagRegistTimerDesc.h"
#include "net/framework/db/CDBWorker_Dispatcher.h"
#include "net/framework/db/CDBWorker_Eraser.h"

namespace Tesk {
namespace {

constexpr wchar_t kInitName[] = L"Tesk::CCoreCenter::Init";
constexpr uint32_t kLogConsoleAttribute = 15;
constexpr int32_t kLogMaxLevel = 9;
// How long Close lets terminated sessions finish closing.
constexpr auto kDrainLimit = std::chrono::seconds(5);
constexpr auto kDrainStep = std::chrono::milliseconds(5);

}  // namespace

void CCoreCenter::CreateProactor() {
  // ACE's own Linux proactor hands every operation to the C library's AIO
  // threads and reports it by signal; the epoll engine tries it at once and
  // reports it from the proactor's own threads.
  auto* engine = new CEpollProactor();
  if (!engine->IsOpen()) std::cerr << "Tesk proactor: no epoll set (" << std::strerror(errno) << ")" << std::endl;
  delete ACE_Proactor::instance(new ACE_Proactor(engine, true), true);
  // ACE's library log makes its per-thread key on first use; made by one of
  // the core's threads (an acceptor that cannot bind logs there), that
  // thread's entry outlives it. Make the key here, on the main thread.
  ACE_Log_Category::ace_lib().per_thr_obj();
}

// Windows starts Winsock and COM here and calls ACE::init; on Linux ACE is
// initialised with the process, and an ACE::fini of our own would shut it
// down for every later user.
CCoreCenter::CCoreCenter() : ACE_Task_Base(nullptr) {}

// Windows then waits for every thread of the process's thread manager and
// calls ACE::fini; with no ACE::fini here there is nothing to wait for, and
// the other tasks of the process (the log task of a test server) may still
// run: the wait would never end.
CCoreCenter::~CCoreCenter() {
  Close();
  m_kTimers.clear();
  m_pkRegister.reset();
  m_pkConnector.reset();
  m_kWorkers.clear();
  m_kDBWorkers.clear();
}

bool CCoreCenter::Init(const tagInitCenterDesc& desc) {
  tagInitLogDesc log;
  log.m_dwLogID = CoreLogId();
  log.m_dwOutputFlags = desc.LogFlags;
  log.m_dwConsoleAttribute = kLogConsoleAttribute;
  log.m_kFolder = desc.LogFolder;
  log.m_kLogName = L"Tesk";
  log.m_kLocaleName = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().GetLanguage();
  log.m_iMaxLevel = kLogMaxLevel;
  if (Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Init(log) < 0) {
    std::cout << "Tesk Log Init Failed" << std::endl;
    return false;
  }
  if (Kt::LzoInit() != 0) {
    CoreLog(0, CoreLogPrefix(kInitName, __LINE__) << L"Lzo Init Failed");
    return false;
  }
  m_kDesc = desc;
  m_pkRegister.reset(new (std::nothrow) CCoreRegister(*this));
  m_pkConnector.reset(new (std::nothrow) CCoreConnector(*this));
  if (m_pkRegister == nullptr || m_pkConnector == nullptr) {
    CoreLog(0, CoreLogPrefix(kInitName, __LINE__) << L"CCore Creation failed");
    return false;
  }
  m_pkRegister->Activate();
  m_pkConnector->Activate();
  return desc.UseDB == 0 || InitEraser();
}

// Result values are freed on the eraser's thread, filed under index 0.
bool CCoreCenter::InitEraser() {
  std::unique_ptr<CDBWorker_Base> eraser(new (std::nothrow) CDBWorker_Eraser());
  if (eraser == nullptr || !eraser->VInit()) {
    CoreLog(0, CoreLogPrefix(kInitName, __LINE__) << L"DBWorker Eraser Init Failed");
    return false;
  }
  eraser->VActivate(1);
  Kt::CAutoLock guard(m_kDBLock, true);
  if (!m_kDBWorkers.emplace(0, std::move(eraser)).second) {
    CoreLog(0, CoreLogPrefix(kInitName, __LINE__) << L"DBWorker Null Worker Init Failed");
    return false;
  }
  return true;
}

Kt::GUID CCoreCenter::Regist(int kind, const tagRegist_Base* desc) {
  if (m_pkRegister == nullptr) return Kt::GUID();
  return m_pkRegister->Regist(kind, desc);
}

void CCoreCenter::ProcessRegist(tagRegistInfo& info) {
  tagRegistResult result;
  result.RegistGuid = info.RegistGuid;
  result.Kind = info.Kind;
  switch (info.Kind) {
    case REGIST_ACCEPTOR:
    case REGIST_CONNECTOR: {
      tagInitCoreDesc desc;
      desc.ReadFromPacket(info.Data);
      result.Result = info.Kind == REGIST_ACCEPTOR ? RegistAcceptor(desc, result) : RegistConnector(desc, result);
      result.Extra = desc.UserValue;
      break;
    }
    case REGIST_DB: {
      tagInitDBDesc desc;
      desc.ReadFromPacket(info.Data);
      result.Result = RegistDB(desc);
      result.Extra = static_cast<uint32_t>(desc.Info.DBId);
      break;
    }
    case REGIST_TIMER: {
      tagRegistTimerDesc desc;
      desc.ReadFromPacket(info.Data);
      result.Result = RegistTimer(desc);
      break;
    }
    default: {
      tagInitFinalSignal desc;
      desc.ReadFromPacket(info.Data);
      result.Result = REGIST_RESULT_SUCCESS;
      result.Extra = desc.UserValue;
      break;
    }
  }
  if (m_kDesc.OnRegist != nullptr) m_kDesc.OnRegist(&result);
}

uint32_t CCoreCenter::RegistAcceptor(const tagInitCoreDesc& desc, tagRegistResult& result) {
  Kt::CAutoLock guard(m_kWorkerLock, true);
  const uint32_t code = RegistWorker(std::unique_ptr<CWorker_Base>(CreateAcceptor(desc)), desc, result,
                                     desc.BindAddr, desc.NatAddr, desc.StartFlag);
  if (code == REGIST_RESULT_SUCCESS) {
    CoreLog(6, Kt::vstring(L"Regist Acceptor Success") << desc.BindAddr.Text() << L" " << result.WorkerGuid.str());
  } else {
    CoreLog(0, Kt::vstring(L"Regist Acceptor Failed Cause:") << code << L" " << desc.BindAddr.Text() << L" "
                                                              << result.WorkerGuid.str());
  }
  return code;
}

uint32_t CCoreCenter::RegistConnector(const tagInitCoreDesc& desc, tagRegistResult& result) {
  Kt::CAutoLock guard(m_kWorkerLock, true);
  const uint32_t code =
      RegistWorker(std::unique_ptr<CWorker_Base>(CreateConnector(desc)), desc, result, tagAddress(), tagAddress(), 1);
  if (code == REGIST_RESULT_SUCCESS) {
    CoreLog(6, Kt::vstring(L"Regist Connector Success ") << result.WorkerGuid.str());
  } else {
    CoreLog(1, Kt::vstring(L"Regist Connector Failed Cause:") << code << L" " << result.WorkerGuid.str());
  }
  return code;
}

// The first failing check gives the code; a failed worker is destroyed.
uint32_t CCoreCenter::RegistWorker(std::unique_ptr<CWorker_Base> worker, const tagInitCoreDesc& desc,
                                   tagRegistResult& result, const tagAddress& bindAddr, const tagAddress& natAddr,
                                   uint8_t flag) {
  if (!desc.IsComplete()) return REGIST_RESULT_INCOMPLETE;
  if (worker == nullptr) return REGIST_RESULT_CREATE_FAILED;
  if (!result.WorkerGuid.Generate()) return REGIST_RESULT_NO_GUID;
  if (!worker->VInit(result.WorkerGuid, bindAddr, natAddr, flag)) return REGIST_RESULT_INIT_FAILED;
  if (m_kWorkers.count(result.WorkerGuid) != 0) return REGIST_RESULT_DUPLICATE_WORKER;
  m_kWorkers.emplace(result.WorkerGuid, std::move(worker));
  return REGIST_RESULT_SUCCESS;
}

uint32_t CCoreCenter::RegistTimer(const tagRegistTimerDesc& desc) {
  Kt::CAutoLock guard(m_kWorkerLock, true);
  // A timer without a callback would call through a null pointer on the
  // timer thread at its first expiry.
  if (desc.OnTimer == nullptr) return REGIST_RESULT_TIMER_FAILED;
  Kt::GUID timerGuid = desc.TimerGuid;
  if (timerGuid.IsNull() && !timerGuid.Generate()) return REGIST_RESULT_TIMER_FAILED;
  auto found = m_kTimers.find(timerGuid);
  if (found != m_kTimers.end()) {
    if (found->second->VRegistTimer(desc.OnTimer, desc.UserValue, desc.Interval, 0) == 0) {
      return REGIST_RESULT_TIMER_FAILED;
    }
    if (desc.StartNow != 0) found->second->VStart();
    return REGIST_RESULT_SUCCESS;
  }
  std::unique_ptr<CTimer_Base> timer(new (std::nothrow) CTimer(static_cast<int32_t>(desc.TimerThreads)));
  if (timer == nullptr || timer->VRegistTimer(desc.OnTimer, desc.UserValue, desc.Interval, 0) == 0) {
    return REGIST_RESULT_TIMER_FAILED;
  }
  CTimer_Base* added = m_kTimers.emplace(timerGuid, std::move(timer)).first->second.get();
  if (desc.StartNow != 0) added->VStart();
  return REGIST_RESULT_SUCCESS;
}

// The first failing check gives the code. The dispatcher opens the database
// before it is filed; without StartNow it starts at the next Run, so one
// registered after Run stays idle.
uint32_t CCoreCenter::RegistDB(const tagInitDBDesc& desc) {
  Kt::CAutoLock guard(m_kDBLock, true);
  if (desc.Info.DBId < 1) return REGIST_RESULT_BAD_DB_ID;
  if (desc.ConnectionCount == 0) return REGIST_RESULT_NO_CONNECTIONS;
  if (desc.OnQueryResult == nullptr) return REGIST_RESULT_NO_QUERY_CALLBACK;
  if (desc.OnTranResult == nullptr) return REGIST_RESULT_NO_TRAN_CALLBACK;
  std::unique_ptr<CDBWorker_Base> dispatcher(new (std::nothrow) CDBWorker_Dispatcher(desc));
  if (dispatcher == nullptr || !dispatcher->VInit()) return REGIST_RESULT_DB_FAILED;
  if (desc.StartNow != 0) dispatcher->VActivate(0);
  if (!m_kDBWorkers.emplace(desc.Info.DBId, std::move(dispatcher)).second) return REGIST_RESULT_DUPLICATE_DB;
  return REGIST_RESULT_SUCCESS;
}

Kt::HRESULT CCoreCenter::PushTran(tagDB_QUERY_TRAN& tran, bool direct) {
  tran.CollectGuids();
  Kt::CAutoLock guard(m_kDBLock, false);
  const auto found = m_kDBWorkers.find(static_cast<int32_t>(tran.DBId));
  if (found == m_kDBWorkers.end()) return Kt::E_FAIL;
  if (direct) {
    auto* dispatcher = dynamic_cast<CDBWorker_Dispatcher*>(found->second.get());
    return dispatcher != nullptr ? dispatcher->DirectProcessQuery(&tran) : Kt::E_FAIL;
  }
  const Kt::HRESULT pushed = found->second->VPutQuery(&tran);
  if (pushed != Kt::S_OK) found->second->ReportNotQueued(tran);
  return pushed;
}

Kt::HRESULT CCoreCenter::PushQuery(const DBQuery& query, bool direct) {
  tagDB_QUERY_TRAN tran;
  tran.OwnerGuid = query.OwnerGuid;
  tran.DBId = query.DBId;
  tran.Tag = query.Tag;
  tran.Queries.push_back(query);
  return PushTran(tran, direct);
}

Kt::HRESULT CCoreCenter::CollectDBDescs(std::list<tagInitDBDesc>& descs) {
  Kt::CAutoLock guard(m_kDBLock, false);
  if (m_kDBWorkers.empty()) return Kt::E_FAIL;
  for (const auto& entry : m_kDBWorkers) {
    if (entry.first != 0) descs.push_back(entry.second->Desc());
  }
  return Kt::S_OK;
}

bool CCoreCenter::IsDBRegistered(int32_t dbId) {
  Kt::CAutoLock guard(m_kDBLock, false);
  return m_kDBWorkers.count(dbId) != 0;
}

bool CCoreCenter::IsDBIdle(QdLogWorker_Base& sink, uint32_t logId) {
  Kt::CAutoLock workers(m_kWorkerLock, false);
  Kt::CAutoLock guard(m_kDBLock, false);
  for (const auto& entry : m_kDBWorkers) {
    if (!entry.second->VIsQueueEmpty(sink, logId)) return false;
  }
  return true;
}

size_t CCoreCenter::GetDBQueueCount(int32_t dbId) {
  Kt::CAutoLock guard(m_kDBLock, false);
  const auto found = m_kDBWorkers.find(dbId);
  return found != m_kDBWorkers.end() ? found->second->VGetQueueSize() : 0;
}

Kt::HRESULT CCoreCenter::EraseDBResult(tagDBResult& result) {
  Kt::CAutoLock guard(m_kDBLock, false);
  const auto found = m_kDBWorkers.find(0);
  auto* eraser = found != m_kDBWorkers.end() ? dynamic_cast<CDBWorker_Eraser*>(found->second.get()) : nullptr;
  return eraser != nullptr ? eraser->EraseResult(result) : Kt::E_FAIL;
}

bool CCoreCenter::Run() {
  if (m_bRan.exchange(true)) return false;
  {
    Kt::CAutoLock guard(m_kWorkerLock, true);
    for (auto& entry : m_kTimers) entry.second->VStart();
    Kt::CAutoLock databases(m_kDBLock, false);
    for (auto& entry : m_kDBWorkers) entry.second->VActivate(0);
  }
  if (!m_bThreadsStarted.exchange(true)) {
    // Windows runs these threads at its "highest" priority; raising a
    // thread's priority needs privileges on Linux, so they inherit the
    // process's scheduling.
    activate(THR_NEW_LWP | THR_JOINABLE | THR_INHERIT_SCHED, static_cast<int>(m_kDesc.ThreadCount));
  }
  return true;
}

// Handles events until the loop is ended; ending it wakes every thread of
// the loop at once.
int CCoreCenter::svc() {
  ACE_Proactor::instance()->proactor_run_event_loop();
  return 1;
}

CWorker_Base* CCoreCenter::FindWorker(const Kt::GUID& workerGuid) const {
  auto found = m_kWorkers.find(workerGuid);
  return found != m_kWorkers.end() ? found->second.get() : nullptr;
}

bool CCoreCenter::Send(const SESSION_KEY& key, const Kt::Stream& packet) {
  Kt::CAutoLock guard(m_kWorkerLock, false);
  CWorker_Base* worker = FindWorker(key.WorkerGuid);
  return worker != nullptr && worker->VSend(key.SessionGuid, packet);
}

bool CCoreCenter::Terminate(const SESSION_KEY& key) {
  Kt::CAutoLock guard(m_kWorkerLock, false);
  CWorker_Base* worker = FindWorker(key.WorkerGuid);
  return worker != nullptr && worker->VTerminate(key.SessionGuid);
}

Kt::HRESULT CCoreCenter::GetSessionInfo(const SESSION_KEY& key, tagSessionInfo& info) {
  Kt::CAutoLock guard(m_kWorkerLock, false);
  CWorker_Base* worker = FindWorker(key.WorkerGuid);
  return worker != nullptr ? worker->VGetSessionInfo(key.SessionGuid, info) : Kt::E_FAIL;
}

bool CCoreCenter::Connect(const tagAddress& addr, SESSION_KEY& key, Kt::GUID& requestGuid) {
  if (m_pkConnector == nullptr || !addr.IsValid()) return false;
  return m_pkConnector->Connect(addr, key, requestGuid);
}

bool CCoreCenter::ProcessConnect(const tagConnectInfo& info) {
  Kt::CAutoLock guard(m_kWorkerLock, false);
  CWorker_Base* worker = FindWorker(info.WorkerGuid);
  if (worker == nullptr) return false;
  worker->VConnect(info.Addr, new tagConnectInfo(info));
  return true;
}

bool CCoreCenter::IsRegisteredAddr(const tagAddress& addr) {
  Kt::CAutoLock guard(m_kWorkerLock, false);
  for (const auto& entry : m_kWorkers) {
    if (entry.second->GetInitDesc().BindAddr == addr) return true;
  }
  return false;
}

bool CCoreCenter::GetListenAddr(const Kt::GUID& workerGuid, tagAddress& addr) {
  Kt::CAutoLock guard(m_kWorkerLock, false);
  CWorker_Base* worker = FindWorker(workerGuid);
  return worker != nullptr && worker->VGetListenAddr(addr);
}

void CCoreCenter::DisplayState(QdLogWorker_Base& sink, uint32_t logId) {
  Kt::CAutoLock guard(m_kWorkerLock, false);
  sink.Post(tagDebugLogMessage(logId, 0, L"\n===== CoreCenter State Start=====\n"));
  for (const auto& entry : m_kWorkers) entry.second->VDisplayState(sink, logId);
  sink.Post(tagDebugLogMessage(logId, 0, Kt::vstring(L"Total Worker[") << m_kWorkers.size() << L"]"));
  for (const auto& entry : m_kTimers) entry.second->VDisplayState(sink, logId);
  sink.Post(tagDebugLogMessage(logId, 0, Kt::vstring(L"Total Timer[") << m_kTimers.size() << L"]"));
  Kt::CAutoLock databases(m_kDBLock, false);
  for (const auto& entry : m_kDBWorkers) entry.second->VDisplayState(sink, logId);
  sink.Post(tagDebugLogMessage(logId, 0, Kt::vstring(L"Total DBWoker[") << m_kDBWorkers.size() << L"]"));
  sink.Post(tagDebugLogMessage(logId, 0, L"\n===== CoreCenter State End =====\n"));
}

void CCoreCenter::DisplayDBState(QdLogWorker_Base& sink, uint32_t logId) {
  Kt::CAutoLock guard(m_kDBLock, false);
  sink.Post(tagDebugLogMessage(logId, 0, L"\n===== CoreCenter State Start=====\n"));
  for (const auto& entry : m_kDBWorkers) entry.second->VDisplayQueryRecord(sink, logId);
  sink.Post(tagDebugLogMessage(logId, 0, Kt::vstring(L"Total DBWoker[") << m_kDBWorkers.size() << L"]"));
  sink.Post(tagDebugLogMessage(logId, 0, L"\n===== CoreCenter State End =====\n"));
}

void CCoreCenter::Close() {
  if (m_bClosed.exchange(true)) return;
  // From here on no registration changes the registries.
  if (m_pkRegister != nullptr) m_pkRegister->Deactivate();
  if (m_pkConnector != nullptr) m_pkConnector->Deactivate();
  for (auto& entry : m_kTimers) entry.second->VStop();
  for (auto& entry : m_kWorkers) entry.second->VClose();
  for (auto& entry : m_kDBWorkers) entry.second->VDeactivate();
  if (m_bThreadsStarted) DrainSessions();
  ACE_Proactor* proactor = ACE_Proactor::instance();
  proactor->proactor_end_event_loop();
  ACE_Thread_Manager::instance()->wait_task(this);
  // The workers' asynchronous operations unregister from the proactor when
  // they go, so the workers go before it.
  std::map<Kt::GUID, std::unique_ptr<CWorker_Base>> workers;
  {
    Kt::CAutoLock guard(m_kWorkerLock, true);
    workers.swap(m_kWorkers);
  }
  workers.clear();
  ACE_Proactor::close_singleton();
}

size_t CCoreCenter::SessionCount() const {
  size_t count = 0;
  for (const auto& entry : m_kWorkers) count += entry.second->VSessionCount();
  return count;
}

// Terminated sessions close on the proactor threads, when their pending
// operations complete, and cancelled connects complete there too: let them,
// so that no handler and no request outlives the proactor. A session that
// opened meanwhile is terminated in turn.
void CCoreCenter::DrainSessions() {
  const auto limit = std::chrono::steady_clock::now() + kDrainLimit;
  while (SessionCount() != 0 && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(kDrainStep);
    for (auto& entry : m_kWorkers) entry.second->VClose();
  }
}

}  // namespace Tesk
