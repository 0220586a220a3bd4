/*
 * Gives each session the same shared connection, which stays open while one still holds it.
 */
#include "net/framework/db/SqliteDBDataSource.h"

#include "net/framework/db/SqliteDBSession.h"

namespace Tesk {

Kt::HRESULT SqliteDBDataSource::OpenSession(std::unique_ptr<IDBProviderSession>& session) {
  session = std::make_unique<SqliteDBSession>(m_pkConnection);
  return Kt::S_OK;
}

}  // namespace Tesk
