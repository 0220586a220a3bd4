#pragma once
// The single owner of the network core in a process. It sets up the core's
// log and LZO, owns the register and connect tasks, keeps the acceptors and
// connectors by worker GUID and the timers by timer GUID, turns queued
// registrations into live workers, and runs the proactor event loop on its
// own threads, where every socket completion and every session callback
// runs. Users reach sessions only through it, by session key.
#include <ace/RW_Thread_Mutex.h>
#include <ace/Task.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>

#include "base/net/tagAddress.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/HResult.h"
#include "net/core/CCoreConnector_Base.h"
#include "net/core/CCoreRegister_Base.h"
#include "net/core/CTimer_Base.h"
#include "net/core/CWorker_Base.h"
#include "net/core/SESSION_KEY.h"
#include "net/core/tagConnectInfo.h"
#include "net/core/tagInitCenterDesc.h"
#include "net/core/tagRegistInfo.h"
#include "net/core/tagRegist_Base.h"
#include "net/core/tagSessionInfo.h"

class QdLogWorker_Base;
struct tagDBResult;
struct tagDB_QUERY_TRAN;
struct tagInitCoreDesc;
struct tagInitDBDesc;
struct tagRegistTimerDesc;

namespace Tesk {

class CDBWorker_Base;
class DBQuery;

class CCoreCenter : public ACE_Task_Base {
 public:
  // Sets up the process-wide proactor on the epoll engine, in place of any
  // made before. Call it on the main thread before the core's threads start.
  static void CreateProactor();

  CCoreCenter();
  CCoreCenter(const CCoreCenter&) = delete;
  CCoreCenter& operator=(const CCoreCenter&) = delete;
  ~CCoreCenter() override;

  // The core's log, LZO, and the register and connect threads.
  bool Init(const tagInitCenterDesc& desc);
  // Queues a registration of the kind (Tesk::eRegistKind); its result comes
  // later through the OnRegist callback. The descriptor's RegistGuid, or
  // the null GUID when nothing was queued.
  Kt::GUID Regist(int kind, const tagRegist_Base* desc);
  // Starts the timers and the proactor threads; false after the first call.
  bool Run();
  // Queues a connect through the connector named by the key's worker GUID;
  // the key receives the future session's GUID.
  bool Connect(const tagAddress& addr, SESSION_KEY& key, Kt::GUID& requestGuid);
  bool Send(const SESSION_KEY& key, const Kt::Stream& packet);
  bool Terminate(const SESSION_KEY& key);
  Kt::HRESULT GetSessionInfo(const SESSION_KEY& key, tagSessionInfo& info);
  // Some acceptor or connector was registered with this bind address.
  bool IsRegisteredAddr(const tagAddress& addr);
  // The address an acceptor listens on (the system's port for port 0).
  bool GetListenAddr(const Kt::GUID& workerGuid, tagAddress& addr);
  void DisplayState(QdLogWorker_Base& sink, uint32_t logId);

  // Hands the transaction to the dispatcher of its database (the caller
  // keeps it); direct runs it at once on this thread. A transaction the
  // dispatcher refuses is answered with result code 101.
  Kt::HRESULT PushTran(tagDB_QUERY_TRAN& tran, bool direct);
  // The query as a transaction of its own, with its owner, database and tag.
  Kt::HRESULT PushQuery(const DBQuery& query, bool direct);
  // A copy of the descriptor of every registered database (the eraser has
  // none); E_FAIL when no database worker runs at all.
  Kt::HRESULT CollectDBDescs(std::list<tagInitDBDesc>& descs);
  bool IsDBRegistered(int32_t dbId);
  // False once a database still has queued queries (it writes their count).
  bool IsDBIdle(QdLogWorker_Base& sink, uint32_t logId);
  // The items a database has queued; 0 for one not registered.
  size_t GetDBQueueCount(int32_t dbId);
  // Frees the result's values on the eraser's thread (UseDB only).
  Kt::HRESULT EraseDBResult(tagDBResult& result);
  // Each database worker's query record.
  void DisplayDBState(QdLogWorker_Base& sink, uint32_t logId);
  // Stops everything in order; later calls do nothing.
  void Close();

  // The register thread: one queued registration.
  void ProcessRegist(tagRegistInfo& info);
  // The connect thread: one queued connect request.
  bool ProcessConnect(const tagConnectInfo& info);

 protected:
  // Each proactor thread.
  int svc() override;

 private:
  uint32_t RegistAcceptor(const tagInitCoreDesc& desc, tagRegistResult& result);
  uint32_t RegistConnector(const tagInitCoreDesc& desc, tagRegistResult& result);
  uint32_t RegistWorker(std::unique_ptr<CWorker_Base> worker, const tagInitCoreDesc& desc, tagRegistResult& result,
                        const tagAddress& bindAddr, const tagAddress& natAddr, uint8_t flag);
  uint32_t RegistTimer(const tagRegistTimerDesc& desc);
  uint32_t RegistDB(const tagInitDBDesc& desc);
  bool InitEraser();
  CWorker_Base* FindWorker(const Kt::GUID& workerGuid) const;
  size_t SessionCount() const;
  void DrainSessions();

  ACE_RW_Thread_Mutex m_kWorkerLock;  // the worker and timer registries
  ACE_RW_Thread_Mutex m_kDBLock;      // the database registry; taken after the worker lock
  std::unique_ptr<CCoreRegister_Base> m_pkRegister;
  std::unique_ptr<CCoreConnector_Base> m_pkConnector;
  std::map<Kt::GUID, std::unique_ptr<CWorker_Base>> m_kWorkers;
  std::map<Kt::GUID, std::unique_ptr<CTimer_Base>> m_kTimers;
  // Dispatchers by database index; index 0 is the eraser.
  std::map<int32_t, std::unique_ptr<CDBWorker_Base>> m_kDBWorkers;
  tagInitCenterDesc m_kDesc;
  std::atomic<bool> m_bClosed{false};
  std::atomic<bool> m_bRan{false};
  std::atomic<bool> m_bThreadsStarted{false};
};

}  // namespace Tesk
