#include "base/log/QdLogWorker_Wrapper_Task.h"

using Kt::CAutoLock;
using Kt::HRESULT;

QdLogWorker_Wrapper_Task::QdLogWorker_Wrapper_Task() : QdTask<tagDebugLogMessage>(true, kQueueLimit) {}

QdLogWorker_Wrapper_Task::~QdLogWorker_Wrapper_Task() {
  if (thr_count() > 0) Close();
  Drain();
}

int QdLogWorker_Wrapper_Task::Start(int n) {
  if (n > 0 && IsClosed() && thr_count() == 0) Reopen();
  return QdTask<tagDebugLogMessage>::Start(n);
}

HRESULT QdLogWorker_Wrapper_Task::Post(const tagDebugLogMessage& record) {
  CAutoLock lock(m_kLock, false);
  if (!Get().IsRegistered(record.m_dwLogID)) return Kt::E_FAIL;
  // A drained queue has no room: the record waits its second and fails.
  return Put(record, 0) ? 0 : Kt::E_FAIL;
}

void QdLogWorker_Wrapper_Task::SetQueueLimit(uint16_t count) {
  CAutoLock lock(m_kLock, false);
  QdTask<tagDebugLogMessage>::SetQueueLimit(count * kMessageBytes);
}

HRESULT QdLogWorker_Wrapper_Task::SetMaxLevel(uint32_t logId, int32_t level) {
  CAutoLock lock(m_kLock, false);
  return Get().SetMaxLevel(logId, level);
}

HRESULT QdLogWorker_Wrapper_Task::SetOutputs(uint32_t logId, uint32_t flags) {
  CAutoLock lock(m_kLock, false);
  return Get().SetOutputs(logId, flags);
}

void QdLogWorker_Wrapper_Task::HandleMessage(tagDebugLogMessage* record) {
  CAutoLock lock(m_kLock, false);
  Get().Log(*record);
}
