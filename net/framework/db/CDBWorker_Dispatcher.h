#pragma once
// The dispatcher of one registered database: it opens the database once to
// prove the connection string, owns the database's query workers, and on
// its own thread routes every transaction to a worker, so that all work
// naming one key runs on one worker in order and any other work goes to
// the least loaded worker. A direct path runs a transaction at once on the
// caller's thread. It counts dispatched queries by procedure name.
#include <ace/Task_Ex_T.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "base/log/tagInitLogDesc.h"
#include "base/memory/CCriticalSection.h"
#include "net/core/tagDB_QUERY_TRAN.h"
#include "net/framework/db/CDBConnection.h"
#include "net/framework/db/CDBWorker.h"
#include "net/framework/db/CDBWorker_Base.h"

namespace Tesk {

class CDBWorker_Dispatcher : public CDBWorker_Base,
                             public CDBConnection,
                             public ACE_Task_Ex<ACE_MT_SYNCH, tagDB_QUERY_TRAN> {
 public:
  static constexpr uint32_t kLogId = 1002;

  explicit CDBWorker_Dispatcher(const tagInitDBDesc& desc);
  // The database log registered when the descriptor's log flag is set:
  // file and console, up to level 15, named by the catalog.
  static tagInitLogDesc LogDesc(const tagInitDBDesc& desc);
  ~CDBWorker_Dispatcher() override;

  // Opens the database and starts the workers; false at the first failure.
  bool VInit() override;
  bool RegistDBConn(const DB_INFO& info);
  // Queues a copy (the caller keeps the transaction), waiting 1 ms for
  // room; a stopped dispatcher refuses.
  Kt::HRESULT VPutQuery(tagDB_QUERY_TRAN* tran) override;
  bool VActivate(int threads) override;
  // Stops the thread, then the workers; what is still queued is answered
  // with 101 and freed.
  bool VDeactivate() override;
  const std::wstring& VGetConnectionString() const override { return GetConnectionString(); }
  void VDisplayState(QdLogWorker_Base& log, uint32_t logId) override;
  void VDisplayQueryRecord(QdLogWorker_Base& log, uint32_t logId) override;
  bool VIsQueueEmpty(QdLogWorker_Base& log, uint32_t logId) override;
  // Routes the transaction, which passes to the chosen worker.
  Kt::HRESULT VProcessQuery(tagDB_QUERY_TRAN* tran) override;
  size_t VGetQueueSize() const override;
  Kt::HRESULT DirectProcessQuery(tagDB_QUERY_TRAN* tran);

  // In creation order: the first created carries the highest index.
  const std::list<std::unique_ptr<CDBWorker>>& Workers() const { return m_kWorkers; }

  int svc() override;

 private:
  void CountQueries(const tagDB_QUERY_TRAN& tran);
  CDBWorker* LeastLoadedWorker() const;

  std::atomic<bool> m_bStop{false};
  std::list<std::unique_ptr<CDBWorker>> m_kWorkers;
  std::map<std::wstring, int64_t> m_kQueryRecord;
  Kt::CCriticalSection m_kQueryRecordLock;
};

}  // namespace Tesk
