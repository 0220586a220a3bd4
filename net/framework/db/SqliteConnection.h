#pragma once
// One open SQLite database file, shared by the data source, its sessions
// and their rowsets, with the text of the last failure on it.
#include <sqlite3.h>

#include <string>

namespace Tesk {

class SqliteConnection {
 public:
  // Takes the handle; it is closed with the object.
  explicit SqliteConnection(sqlite3* db) : m_pkDb(db) {}
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  sqlite3* Db() const { return m_pkDb; }
  // Runs statements that return no rows; false, with the failure kept.
  bool Exec(const char* sql);
  // Keeps the database's own message of its last failure.
  void KeepError();
  void KeepError(const std::wstring& text) { m_kError = text; }
  std::wstring TakeError();

 private:
  sqlite3* m_pkDb;
  std::wstring m_kError;
};

}  // namespace Tesk
