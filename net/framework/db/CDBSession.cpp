#include "net/framework/db/CDBSession.h"

#include <cstring>

namespace Tesk {

Kt::HRESULT CDBSession::Open(IDBDataSource& dataSource) {
  std::unique_ptr<IDBProviderSession> session;
  const Kt::HRESULT opened = dataSource.OpenSession(session);
  if (opened == Kt::S_OK) m_pkSession = std::move(session);
  return opened;
}

Kt::HRESULT CDBSession::StartTransaction() {
  return m_pkSession != nullptr ? m_pkSession->StartTransaction() : Kt::E_FAIL;
}

Kt::HRESULT CDBSession::Commit() { return m_pkSession != nullptr ? m_pkSession->Commit() : Kt::E_FAIL; }

Kt::HRESULT CDBSession::Abort() { return m_pkSession != nullptr ? m_pkSession->Abort() : Kt::E_FAIL; }

void CDBSession::ClearBuffer(size_t columns) {
  if (m_pkBuffer != nullptr) std::memset(m_pkBuffer, 0, columns * kSlotBytes);
}

}  // namespace Tesk
