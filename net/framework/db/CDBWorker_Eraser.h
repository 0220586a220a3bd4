#pragma once
// Frees large result value lists on threads of its own, away from the
// thread that received them. Filed by the core under database index 0.
#include <ace/Task_Ex_T.h>

#include <atomic>
#include <string>

#include "net/core/tagDBResult.h"
#include "net/framework/db/CDBWorker_Base.h"

namespace Tesk {

class CDBSession;
class DBQuery;

class CDBWorker_Eraser : public CDBWorker_Base, public ACE_Task_Ex<ACE_MT_SYNCH, tagDBResult> {
 public:
  CDBWorker_Eraser();
  ~CDBWorker_Eraser() override;

  bool VInit() override { return true; }
  // Takes nothing: the caller keeps the transaction.
  Kt::HRESULT VPutQuery(tagDB_QUERY_TRAN* /*tran*/) override { return Kt::S_OK; }
  // 0 threads: nothing to start.
  bool VActivate(int threads) override;
  bool VDeactivate() override;
  const std::wstring& VGetConnectionString() const override { return m_kNoConnection; }
  void VDisplayState(QdLogWorker_Base& log, uint32_t logId) override;
  Kt::HRESULT VProcessQuery(tagDB_QUERY_TRAN* /*tran*/) override { return Kt::S_OK; }
  size_t VGetQueueSize() const override;
  // It holds no database: nothing is run here.
  Kt::HRESULT VExecuteQuery(CDBSession& /*session*/, const DBQuery& /*query*/, tagDBResult& /*result*/) {
    return Kt::E_FAIL;
  }

  // Takes the result's values (the result is left without any) and queues
  // them to be freed. S_OK also when no room for them could be made: the
  // values then stay with the caller.
  Kt::HRESULT EraseResult(tagDBResult& result);

  int svc() override;

 private:
  std::atomic<bool> m_bStop{false};
  const std::wstring m_kNoConnection;
};

}  // namespace Tesk
