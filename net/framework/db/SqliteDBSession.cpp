/*
 * Runs commands and transactions on the shared connection. A transaction belongs to that
 * connection, not to the session object, so a second StartTransaction before Commit or Abort
 * fails, even from another session of the same data source.
 */
#include "net/framework/db/SqliteDBSession.h"

#include "net/framework/db/SqliteConnection.h"
#include "net/framework/db/SqliteDBRowset.h"

namespace Tesk {

Kt::HRESULT SqliteDBSession::Execute(const std::wstring& text, std::unique_ptr<IDBRowset>& rowset) {
  rowset.reset();
  auto results = std::make_unique<SqliteDBRowset>(m_pkConnection, text);
  const Kt::HRESULT first = results->NextResult();
  if (first < 0) return first;
  // Later statements run only through the rowset's NextResult; DB_S_NORESULT leaves the rowset
  // null and still counts as success.
  if (first == Kt::S_OK) rowset = std::move(results);
  return Kt::S_OK;
}

Kt::HRESULT SqliteDBSession::StartTransaction() {
  return m_pkConnection->Exec("BEGIN IMMEDIATE") ? Kt::S_OK : Kt::E_FAIL;
}

Kt::HRESULT SqliteDBSession::Commit() { return m_pkConnection->Exec("COMMIT") ? Kt::S_OK : Kt::E_FAIL; }

Kt::HRESULT SqliteDBSession::Abort() { return m_pkConnection->Exec("ROLLBACK") ? Kt::S_OK : Kt::E_FAIL; }

std::wstring SqliteDBSession::TakeErrorText() { return m_pkConnection->TakeError(); }

}  // namespace Tesk
