#include "base/log/QdLogWorker_Wrapper.h"

#include <utility>

using Kt::CAutoLock;
using Kt::HRESULT;

HRESULT QdLogWorker_Wrapper::Post(const tagDebugLogMessage& record) {
  CAutoLock lock(m_kLock, false);
  return Get().Log(record);
}

HRESULT QdLogWorker_Wrapper::Init(const tagInitLogDesc& desc) {
  CAutoLock lock(m_kLock, true);
  return Get().Init(desc);
}

HRESULT QdLogWorker_Wrapper::AddStream(uint32_t logId, uint16_t streamId, std::unique_ptr<Kt::QdXLogStream> stream) {
  CAutoLock lock(m_kLock, false);
  return Get().AddStream(logId, streamId, std::move(stream));
}

HRESULT QdLogWorker_Wrapper::RemoveStream(uint32_t logId, uint16_t streamId) {
  CAutoLock lock(m_kLock, false);
  return Get().RemoveStream(logId, streamId);
}
