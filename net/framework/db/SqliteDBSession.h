#pragma once
// A session on an SQLite database: commands and transactions. A
// transaction takes the write lock at its start, so two transactions never
// meet halfway; readers go on beside it.
#include <memory>

#include "net/framework/db/IDBProvider.h"

namespace Tesk {

class SqliteConnection;

class SqliteDBSession : public IDBProviderSession {
 public:
  explicit SqliteDBSession(std::shared_ptr<SqliteConnection> connection) : m_pkConnection(std::move(connection)) {}

  // Every statement of the text that returns columns is one set of rows;
  // the others run as they are reached.
  Kt::HRESULT Execute(const std::wstring& text, std::unique_ptr<IDBRowset>& rowset) override;
  Kt::HRESULT StartTransaction() override;
  Kt::HRESULT Commit() override;
  Kt::HRESULT Abort() override;
  std::wstring TakeErrorText() override;

 private:
  std::shared_ptr<SqliteConnection> m_pkConnection;
};

}  // namespace Tesk
