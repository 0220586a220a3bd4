/*
 * Turns a connection string into an open SQLite database. The provider name and file name are
 * checked before the disk is touched; then the file is opened or created in the data folder, set
 * up, and handed to a data source that shares the connection. The folder is read under a lock, so
 * it may be changed from another thread and counts for later opens.
 */
#include "net/framework/db/SqliteDBProvider.h"

#include <cwctype>
#include <map>

#include "net/framework/db/DBConnectionString.h"
#include "net/framework/db/SqliteConnection.h"
#include "net/framework/db/SqliteDBDataSource.h"
#include "platform/win32/Utf8.h"

namespace Tesk {
namespace {

bool SameProviderName(const std::wstring& given, const std::wstring& name) {
  if (given.size() != name.size()) return false;
  for (size_t i = 0; i < given.size(); ++i) {
    if (std::towlower(given[i]) != std::towlower(name[i])) return false;
  }
  return true;
}

// A plain file name: no folder part, nothing that leaves the data folder.
bool IsDataFileName(const std::wstring& name) {
  // The colon rules out drive prefixes such as "C:x.db" and SQLite's own ":memory:" name.
  return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"/\\:") == std::wstring::npos;
}

}  // namespace

SqliteDBProvider& SqliteDBProvider::Instance() {
  // Never deleted, so it can still be used while other static objects are destroyed.
  static SqliteDBProvider* const provider = new SqliteDBProvider();
  return *provider;
}

void SqliteDBProvider::SetDataFolder(const std::string& folder) {
  std::lock_guard<std::mutex> guard(m_kLock);
  m_kDataFolder = folder;
}

std::string SqliteDBProvider::DataFolder() const {
  std::lock_guard<std::mutex> guard(m_kLock);
  return m_kDataFolder;
}

Kt::HRESULT SqliteDBProvider::OpenFromInitializationString(const std::wstring& text,
                                                           std::unique_ptr<IDBDataSource>& dataSource) {
  dataSource.reset();
  std::map<std::wstring, std::wstring> values;
  // A missing key reads as an empty string, which fails the name check here or the file check
  // below.
  if (!ParseConnectionString(text, values) || !SameProviderName(values[L"provider"], Name())) return Kt::E_FAIL;
  const std::wstring& file = values[L"data source"];
  if (!IsDataFileName(file)) return Kt::E_FAIL;
  const std::string path = DataFolder() + "/" + win32::ToUtf8(file);
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Wrapped before the result is checked, because a failed open can still leave a handle that has
  // to be closed.
  auto connection = std::make_shared<SqliteConnection>(db);
  if (opened != SQLITE_OK) return Kt::E_FAIL;
  // Set before the journal mode, so that this change also waits for a busy file.
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Readers and one writer at a time, each on its own connection.
  if (!connection->Exec("PRAGMA journal_mode=WAL")) return Kt::E_FAIL;
  dataSource = std::make_unique<SqliteDBDataSource>(connection);
  return Kt::S_OK;
}

}  // namespace Tesk
