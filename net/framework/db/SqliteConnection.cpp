/*
 * Closes the handle and keeps the last failure's text, copied at once because SQLite may overwrite
 * its message on the next call.
 */
#include "net/framework/db/SqliteConnection.h"

#include "platform/win32/Utf8.h"

namespace Tesk {

// SQLite accepts a null handle here and does nothing.
SqliteConnection::~SqliteConnection() { sqlite3_close_v2(m_pkDb); }

bool SqliteConnection::Exec(const char* sql) {
  if (sqlite3_exec(m_pkDb, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  KeepError();
  return false;
}

void SqliteConnection::KeepError() { m_kError = win32::FromUtf8(sqlite3_errmsg(m_pkDb)); }

// Description, source and help file, as one text.
std::wstring SqliteConnection::TakeError() {
  std::wstring text;
  if (!m_kError.empty()) text = m_kError + L"SQLite";
  m_kError.clear();
  return text;
}

}  // namespace Tesk
