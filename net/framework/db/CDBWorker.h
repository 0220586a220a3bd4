#pragma once
// One query thread of a database. It keeps the keys of the transactions it
// has taken and not finished, so that the dispatcher keeps work on one key
// together; runs each transaction on a connection of its own, one query
// alone or several in a read-committed transaction; reads every row through
// its bind buffer into typed values; and hands the results to the
// database's callbacks.
#include <ace/RW_Thread_Mutex.h>
#include <ace/Task_Ex_T.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "net/core/DBQuery.h"
#include "net/core/tagDB_QUERY_TRAN.h"
#include "net/framework/db/CDBWorker_Base.h"

class QdLogWorker_Wrapper_Task;
struct tagDBResult;

namespace Tesk {

class CDBSession;
class CManualQuery;

class CDBWorker : public CDBWorker_Base, public ACE_Task_Ex<ACE_MT_SYNCH, tagDB_QUERY_TRAN> {
 public:
  static constexpr size_t kBindBufferBytes = 5000000;
  // Column slots the bind buffer holds.
  static constexpr size_t kMaxColumns = 244;
  // Queries this slow leave a timing line.
  static constexpr uint32_t kSlowQueryMs = 3500;

  // Result codes.
  static constexpr uint32_t kRows = 1;
  static constexpr uint32_t kNoRows = 2;
  static constexpr uint32_t kOpenFailed = 102;
  static constexpr uint32_t kColumnsFailed = 125;
  static constexpr uint32_t kBindFailed = 126;
  static constexpr uint32_t kAccessorFailed = 128;
  static constexpr uint32_t kTransactionFailed = 129;

  CDBWorker(const tagInitDBDesc& desc, const std::wstring& connectionString, QdLogWorker_Wrapper_Task* log,
            uint32_t logId, int32_t index);
  ~CDBWorker() override;

  bool VInit() override { return true; }
  // Takes the transaction; records its keys and queues it, waiting while
  // the queue is full. A stopped worker refuses it: answered with 101.
  Kt::HRESULT VPutQuery(tagDB_QUERY_TRAN* tran) override;
  bool VActivate(int threads) override;
  // Stops the thread; what is still queued is answered with 101, freed,
  // and its keys released.
  bool VDeactivate() override;
  const std::wstring& VGetConnectionString() const override { return m_kConnectionString; }
  void VDisplayState(QdLogWorker_Base& log, uint32_t logId) override;
  // Runs the transaction on the caller's thread; the caller keeps it.
  Kt::HRESULT VProcessQuery(tagDB_QUERY_TRAN* tran) override;
  size_t VGetQueueSize() const override;
  virtual Kt::HRESULT VExecuteQuery(CDBSession& session, const DBQuery& query, tagDBResult& result);

  void RecordKeys(const tagDB_QUERY_TRAN& tran);
  void RemoveKeys(const tagDB_QUERY_TRAN& tran);
  bool HoldsAnyKey(const tagDB_QUERY_TRAN& tran) const;
  bool IsKeySetEmpty() const;
  uint32_t QueuedCount() const { return m_dwQueued; }
  uint32_t ProcessedCount() const { return m_dwProcessed; }
  int32_t Index() const { return m_iIndex; }

  int svc() override;

 private:
  Kt::HRESULT ProcessSingle(CDBSession& session, const DBQuery& query);
  Kt::HRESULT ProcessTransaction(CDBSession& session, const tagDB_QUERY_TRAN& tran);
  Kt::HRESULT ReadResultSets(CManualQuery& command, CDBSession& session, tagDBResult& result);
  void PostLine(int32_t level, const std::wstring& text) const;
  void PostQueryError(const std::wstring& what, const DBQuery& query, uint32_t code) const;
  void PostErrorMessage(Kt::HRESULT result, bool decimal, int number, const std::wstring& error) const;

  QdLogWorker_Wrapper_Task* m_pkLog;
  uint32_t m_dwLogId;
  std::atomic<bool> m_bStop{false};
  int32_t m_iIndex;
  mutable ACE_RW_Thread_Mutex m_kKeyLock;
  Kt::CCriticalSection m_kExecutionLock;
  std::map<Kt::GUID, int32_t> m_kKeys;
  std::atomic<uint32_t> m_dwQueued{0};
  std::atomic<uint32_t> m_dwProcessed{0};
  std::vector<uint8_t> m_kBindBuffer;
  std::wstring m_kConnectionString;
};

}  // namespace Tesk
