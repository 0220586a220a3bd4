#pragma once
// An opened SQLite database; its sessions share the connection.
#include <memory>

#include "net/framework/db/IDBProvider.h"

namespace Tesk {

class SqliteConnection;

class SqliteDBDataSource : public IDBDataSource {
 public:
  explicit SqliteDBDataSource(std::shared_ptr<SqliteConnection> connection) : m_pkConnection(std::move(connection)) {}

  Kt::HRESULT OpenSession(std::unique_ptr<IDBProviderSession>& session) override;

 private:
  std::shared_ptr<SqliteConnection> m_pkConnection;
};

}  // namespace Tesk
