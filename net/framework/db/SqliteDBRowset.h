#pragma once
// The results of one SQLite command text: its statements run in order, and
// each one that returns columns is a set of rows. A column's type comes from
// its declared type (INTEGER 32-bit, BIGINT 64-bit, NVARCHAR UTF-16 text,
// BLOB bytes and so on), or for an expression from its first value.
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "net/framework/db/IDBProvider.h"

namespace Tesk {

class SqliteConnection;

class SqliteDBRowset : public IDBRowset {
 public:
  SqliteDBRowset(std::shared_ptr<SqliteConnection> connection, const std::wstring& text);
  ~SqliteDBRowset() override;
  SqliteDBRowset(const SqliteDBRowset&) = delete;
  SqliteDBRowset& operator=(const SqliteDBRowset&) = delete;

  Kt::HRESULT GetColumnInfo(std::vector<DBColumnInfo>& columns) override;
  Kt::HRESULT MoveNext() override;
  Kt::HRESULT GetValue(size_t column, const uint8_t*& data, size_t& length, bool& isNull) override;
  // Also the first set of rows, right after construction.
  Kt::HRESULT NextResult() override;

 private:
  void Finish();
  Kt::HRESULT Fail();
  Kt::HRESULT Step();
  void ReadColumnTypes();

  std::shared_ptr<SqliteConnection> m_pkConnection;
  std::string m_kSql;
  size_t m_uiNext = 0;  // where the next statement starts
  sqlite3_stmt* m_pkStatement = nullptr;
  int m_iLastStep = SQLITE_DONE;
  bool m_bFirstRowWaiting = false;
  std::vector<DBColumnInfo> m_kColumns;
  std::vector<uint8_t> m_kValue;
};

}  // namespace Tesk
