#pragma once
// The SQLite provider: "Data Source" names a database file in the
// provider's data folder; the other keys are accepted and not used (SQLite
// has no logins). Each opened data source is its own connection to the
// file, in write-ahead-log mode and waiting for a busy file.
#include <mutex>
#include <string>

#include "net/framework/db/IDBProvider.h"

namespace Tesk {

class SqliteDBProvider : public IDBProvider {
 public:
  static constexpr int kBusyTimeoutMs = 5000;

  static SqliteDBProvider& Instance();

  // The folder of the database files (an OS path); the working folder
  // until set.
  void SetDataFolder(const std::string& folder);
  std::string DataFolder() const;

  std::wstring Name() const override { return L"SQLite"; }
  // Refuses a data source that names no file or one outside the folder.
  Kt::HRESULT OpenFromInitializationString(const std::wstring& text,
                                           std::unique_ptr<IDBDataSource>& dataSource) override;

 private:
  mutable std::mutex m_kLock;
  std::string m_kDataFolder = ".";
};

}  // namespace Tesk
