#include "net/framework/db/CDBWorker.h"


#include <algorithm>
#include <cstring>
#include <memory>

#include "base/log/ElapsedTimeLog.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/CAutoLock.h"
#include "base/text/HexText.h"
#include "base/text/vstring.h"
#include "net/core/DBTranResult.h"
#include "net/core/tagDBResult.h"
#include "net/framework/db/CDBConnection.h"
#include "net/framework/db/CManualQuery.h"
#include "net/framework/db/DBTypes.h"

namespace Tesk {
namespace {

uint32_t SlotWord(const uint8_t* slot, size_t offset) {
  uint32_t word = 0;
  std::memcpy(&word, slot + offset, sizeof(word));
  return word;
}

}  // namespace

CDBWorker::CDBWorker(const tagInitDBDesc& desc, const std::wstring& connectionString, QdLogWorker_Wrapper_Task* log,
                     uint32_t logId, int32_t index)
    : CDBWorker_Base(desc),
      m_pkLog(log),
      m_dwLogId(logId),
      m_iIndex(index),
      m_kBindBuffer(kBindBufferBytes),
      m_kConnectionString(connectionString) {
  msg_queue()->high_water_mark(kQueueCapacity * sizeof(tagDB_QUERY_TRAN));
}

CDBWorker::~CDBWorker() {
  VDeactivate();
  // What was never run goes with the worker, unanswered.
  DrainQueued(*this, [](const tagDB_QUERY_TRAN& /*left*/) {});
}

void CDBWorker::RecordKeys(const tagDB_QUERY_TRAN& tran) {
  Kt::CAutoLock guard(m_kKeyLock, true);
  for (const Kt::GUID& key : tran.Guids) ++m_kKeys[key];
}

void CDBWorker::RemoveKeys(const tagDB_QUERY_TRAN& tran) {
  Kt::CAutoLock guard(m_kKeyLock, true);
  for (const Kt::GUID& key : tran.Guids) {
    const auto found = m_kKeys.find(key);
    if (found != m_kKeys.end() && --found->second <= 0) m_kKeys.erase(found);
  }
}

bool CDBWorker::HoldsAnyKey(const tagDB_QUERY_TRAN& tran) const {
  Kt::CAutoLock guard(m_kKeyLock, false);
  return std::any_of(tran.Guids.begin(), tran.Guids.end(), [this](const Kt::GUID& key) { return m_kKeys.count(key); });
}

bool CDBWorker::IsKeySetEmpty() const {
  Kt::CAutoLock guard(m_kKeyLock, false);
  return m_kKeys.empty();
}

Kt::HRESULT CDBWorker::VPutQuery(tagDB_QUERY_TRAN* tran) {
  if (tran == nullptr) return Kt::E_FAIL;
  RecordKeys(*tran);
  if (putq(tran, nullptr) == -1) {
    RemoveKeys(*tran);
    delete tran;
    return Kt::E_FAIL;
  }
  ++m_dwQueued;
  return Kt::S_OK;
}

bool CDBWorker::VActivate(int /*threads*/) {
  if (thr_count() != 0) return true;
  m_bStop = false;
  // Windows raises these threads to its highest normal priority; on Linux
  // that needs privileges, so they inherit the process's scheduling.
  return activate(THR_NEW_LWP | THR_JOINABLE | THR_INHERIT_SCHED, 1) == 0;
}

bool CDBWorker::VDeactivate() {
  m_bStop = true;
  // Transactions still queued stay there, unprocessed, with their keys.
  return EndThread(*this);
}

size_t CDBWorker::VGetQueueSize() const {
  return const_cast<CDBWorker*>(this)->msg_queue()->message_count();
}

int CDBWorker::svc() {
  while (!m_bStop) {
    tagDB_QUERY_TRAN* next = nullptr;
    if (getq(next, nullptr) == -1) continue;
    const std::unique_ptr<tagDB_QUERY_TRAN> tran(next);
    VProcessQuery(tran.get());
    ++m_dwProcessed;
    RemoveKeys(*tran);
  }
  return 1;
}

void CDBWorker::VDisplayState(QdLogWorker_Base& log, uint32_t logId) {
  log.Post(tagDebugLogMessage(logId, 0,
                              Kt::vstring(L"===== CDBWorker State Display ===== IsRun[") << RunText(!m_bStop) << L"]"));
  log.Post(tagDebugLogMessage(logId, 1, L"ConnInfo [" + m_kDesc.Info.Text() + L"]"));
}

void CDBWorker::PostLine(int32_t level, const std::wstring& text) const {
  if (m_pkLog != nullptr) m_pkLog->Post(tagDebugLogMessage(m_dwLogId, level, text));
}

void CDBWorker::PostQueryError(const std::wstring& what, const DBQuery& query, uint32_t code) const {
  if (m_kDesc.LogErrors == 0) return;
  PostLine(5, Kt::vstring(m_iIndex) << what << query.Text << L" Error=" << code);
}

// "ErrorMsg1" to "ErrorMsg3": written whatever the log flag says.
void CDBWorker::PostErrorMessage(Kt::HRESULT result, bool decimal, int number, const std::wstring& error) const {
  PostLine(0, Kt::vstring(m_iIndex) << L" HRESULT = "
                                    << (decimal ? std::to_wstring(static_cast<int32_t>(result)) : Kt::FormatHRESULT(result))
                                    << L" ErrorMsg" << number << L" =" << error);
}

Kt::HRESULT CDBWorker::VProcessQuery(tagDB_QUERY_TRAN* tran) {
  if (tran == nullptr) return Kt::E_FAIL;
  Kt::CAutoLock guard(m_kExecutionLock);
  CDBConnection connection(m_kConnectionString);
  if (!connection.OpenDB()) return Kt::E_FAIL;
  connection.Session().SetBuffer(m_kBindBuffer.data());
  if (tran->Queries.size() == 1) return ProcessSingle(connection.Session(), tran->Queries.front());
  return ProcessTransaction(connection.Session(), *tran);
}

Kt::HRESULT CDBWorker::ProcessSingle(CDBSession& session, const DBQuery& query) {
  tagDBResult result;
  result.Query = query;
  Kt::ElapsedTimeLog timer(m_pkLog, m_dwLogId, L"SQL_PROCESS SINGLE", 0, kSlowQueryMs, query.Text);
  VExecuteQuery(session, query, result);
  if (result.Result != kRows && result.Result != kNoRows) PostQueryError(L" ", query, result.Result);
  return m_kDesc.OnQueryResult != nullptr ? m_kDesc.OnQueryResult(&result) : Kt::E_FAIL;
}

Kt::HRESULT CDBWorker::ProcessTransaction(CDBSession& session, const tagDB_QUERY_TRAN& tran) {
  DBTranResult results(tran);
  const Kt::HRESULT started = session.StartTransaction();
  if (started < 0) {
    for (const DBQuery& query : tran.Queries) {
      tagDBResult result;
      result.Query = query;
      result.Result = kTransactionFailed;
      results.Results.push_back(result);
      PostQueryError(L" Begin Tran Query ", query, kTransactionFailed);
    }
    if (m_kDesc.OnTranResult != nullptr) m_kDesc.OnTranResult(&results);
    return started;
  }
  bool abort = false;
  int32_t line = 0;
  for (const DBQuery& query : tran.Queries) {
    Kt::ElapsedTimeLog timer(m_pkLog, m_dwLogId, L"SQL_PROCESS TRAN", line++, kSlowQueryMs, query.Text);
    tagDBResult result;
    result.Query = query;
    const Kt::HRESULT executed = VExecuteQuery(session, query, result);
    results.Results.push_back(result);
    if (result.Result != kRows && result.Result != kNoRows) PostQueryError(L" Do Query ", query, result.Result);
    if (executed < 0) {
      abort = true;
      break;
    }
  }
  if (m_kDesc.OnTranResult == nullptr || m_kDesc.OnTranResult(&results) < 0) abort = true;
  return abort ? session.Abort() : session.Commit();
}

Kt::HRESULT CDBWorker::VExecuteQuery(CDBSession& session, const DBQuery& query, tagDBResult& result) {
  result.Result = kRows;
  CManualQuery command;
  const Kt::HRESULT opened = command.Open(session, query.Text);
  if (opened < 0) {
    PostErrorMessage(opened, false, 1, command.ErrorText());
    result.Result = kOpenFailed;
    return Kt::E_FAIL;
  }
  if (!command.HasRowset()) {
    result.Result = kNoRows;
    result.Counts.push_back(0);
    return Kt::S_OK;
  }
  const Kt::HRESULT read = ReadResultSets(command, session, result);
  if (read < 0) return read;
  if (result.Values.empty()) result.Result = kNoRows;
  return Kt::S_OK;
}

Kt::HRESULT CDBWorker::ReadResultSets(CManualQuery& command, CDBSession& session, tagDBResult& result) {
  uint8_t* buffer = session.GetBuffer();
  for (;;) {
    std::vector<DBColumnInfo> columns;
    const Kt::HRESULT described = command.GetColumnInfo(columns);
    if (described < 0 || columns.size() > kMaxColumns) {
      // More columns than the bind buffer holds are refused, never bound.
      PostErrorMessage(described < 0 ? described : Kt::E_FAIL, false, 2,
                       described < 0 ? command.ErrorText() : L"too many columns for the bind buffer");
      result.Result = kColumnsFailed;
      return Kt::E_FAIL;
    }
    if (!columns.empty()) {
      session.ClearBuffer(columns.size());
      const size_t slots = columns.size() * CDBSession::kSlotBytes;
      const Kt::HRESULT accessor = command.CreateAccessor(columns.size(), buffer, slots);
      if (accessor < 0) {
        PostErrorMessage(accessor, true, 3, command.ErrorText());
        result.Result = kAccessorFailed;
        return Kt::E_FAIL;
      }
      for (size_t i = 0; i < columns.size(); ++i) {
        uint8_t* slot = buffer + i * CDBSession::kSlotBytes;
        command.AddBindEntry(i + 1, columns[i].type, DBBindingSize(columns[i].type), slot,
                             slot + CDBSession::kLengthOffset, slot + CDBSession::kStatusOffset);
      }
      if (command.Bind() < 0) {
        result.Result = kBindFailed;
        return Kt::E_FAIL;
      }
    }
    uint32_t rows = 0;
    while (!columns.empty() && command.MoveNext() == Kt::S_OK) {
      for (size_t i = 0; i < columns.size(); ++i) {
        const uint8_t* slot = buffer + i * CDBSession::kSlotBytes;
        DBValue value;
        value.Type = columns[i].type;
        // A NULL is an empty value; no copy reaches past the column's slot.
        if (SlotWord(slot, CDBSession::kStatusOffset) != DBSTATUS_S_ISNULL) {
          value.Set(slot, std::min<size_t>(SlotWord(slot, CDBSession::kLengthOffset), DBBindingSize(columns[i].type)));
        }
        result.Values.push_back(std::move(value));
      }
      ++rows;
    }
    result.Counts.push_back(rows);
    const Kt::HRESULT next = command.GetNextResult();
    if (next != Kt::S_OK) return Kt::S_OK;
  }
}

}  // namespace Tesk
