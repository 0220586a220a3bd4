/*
 * Runs a command text statement by statement and turns SQLite values into the byte layouts of the
 * OLE DB types. NextResult prepares and steps statements until one has columns, fixes the column
 * types and leaves its first row waiting; MoveNext then hands out that row and steps for the later
 * ones. GetValue converts a column of the current row into a buffer the rowset owns. One statement
 * is open at a time, and a failure keeps SQLite's message on the shared connection and closes it.
 */
#include "net/framework/db/SqliteDBRowset.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/text/DBTIMESTAMP.h"
#include "base/text/GUID.h"
#include "net/framework/db/DBTypes.h"
#include "net/framework/db/SqliteConnection.h"
#include "net/framework/db/SqliteSqlText.h"
#include "platform/win32/Utf8.h"

namespace Tesk {
namespace {

bool DeclaredHas(const std::string& declared, const char* word) { return declared.find(word) != std::string::npos; }

// The order decides, since the tests look for parts of words: BIGINT, SMALLINT and TINYINT all
// contain INT and must come before it. NVARCHAR(50) gives UTF-16 text by its leading N,
// VARCHAR(50) gives byte text, INTEGER gives 32 bits, and a name that matches nothing, such as
// REAL, gives a double.
uint16_t TypeOfDeclared(std::string declared) {
  for (char& c : declared) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (DeclaredHas(declared, "BIGINT")) return DBTYPE_I8;
  if (DeclaredHas(declared, "SMALLINT")) return DBTYPE_I2;
  if (DeclaredHas(declared, "TINYINT")) return DBTYPE_UI1;
  if (DeclaredHas(declared, "UNIQUEIDENTIFIER")) return DBTYPE_GUID;
  if (DeclaredHas(declared, "DATETIME") || DeclaredHas(declared, "TIMESTAMP")) return DBTYPE_DBTIMESTAMP;
  const bool text = DeclaredHas(declared, "CHAR") || DeclaredHas(declared, "TEXT") || DeclaredHas(declared, "CLOB");
  if (text && declared.front() == 'N') return DBTYPE_WSTR;
  if (DeclaredHas(declared, "INT")) return DBTYPE_I4;
  if (text) return DBTYPE_STR;
  if (DeclaredHas(declared, "BLOB") || DeclaredHas(declared, "BINARY")) return DBTYPE_BYTES;
  return DBTYPE_R8;
}

uint16_t TypeOfValue(int storage) {
  switch (storage) {
    case SQLITE_INTEGER: return DBTYPE_I8;
    case SQLITE_FLOAT: return DBTYPE_R8;
    case SQLITE_BLOB: return DBTYPE_BYTES;
    // Text, and also NULL, which tells nothing about the type.
    default: return DBTYPE_WSTR;
  }
}

template <typename T>
void PutNumber(std::vector<uint8_t>& out, T value) {
  out.resize(sizeof(T));
  std::memcpy(out.data(), &value, sizeof(T));
}

// A GUID kept as 16 bytes or as its text form.
void PutGuid(std::vector<uint8_t>& out, sqlite3_stmt* statement, int column) {
  Kt::GUID guid;
  // A blob of another length is tried as text.
  if (sqlite3_column_type(statement, column) == SQLITE_BLOB && sqlite3_column_bytes(statement, column) == 16) {
    std::memcpy(&guid, sqlite3_column_blob(statement, column), 16);
  } else if (const auto* text = sqlite3_column_text(statement, column)) {
    guid.Set(std::string(reinterpret_cast<const char*>(text)));
  }
  PutNumber(out, guid);
}

// "YYYY-MM-DD HH:MM:SS.fff" with as many parts as are given.
void PutTimestamp(std::vector<uint8_t>& out, sqlite3_stmt* statement, int column) {
  win32::DBTIMESTAMP stamp{};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millis = 0;
  if (const auto* text = sqlite3_column_text(statement, column)) {
    // Parts that are not given stay 0, so "2024-05-06 07:08" has no seconds or milliseconds.
    std::sscanf(reinterpret_cast<const char*>(text), "%d-%d-%d %d:%d:%d.%3d", &year, &month, &day, &hour, &minute,
                &second, &millis);
  }
  stamp.year = static_cast<int16_t>(year);
  stamp.month = static_cast<uint16_t>(month);
  stamp.day = static_cast<uint16_t>(day);
  stamp.hour = static_cast<uint16_t>(hour);
  stamp.minute = static_cast<uint16_t>(minute);
  stamp.second = static_cast<uint16_t>(second);
  // The fraction counts billionths of a second: 123 milliseconds become 123000000.
  stamp.fraction = static_cast<uint32_t>(millis) * 1000000u;
  PutNumber(out, stamp);
}

void PutBytes(std::vector<uint8_t>& out, const void* bytes, int length) {
  const auto* first = static_cast<const uint8_t*>(bytes);
  // SQLite gives a null pointer for an empty blob; the range is then empty.
  out.assign(first, first + (first != nullptr ? length : 0));
}

}  // namespace

SqliteDBRowset::SqliteDBRowset(std::shared_ptr<SqliteConnection> connection, const std::wstring& text)
    : m_pkConnection(std::move(connection)), m_kSql(SqliteSqlText(text)) {}

// The statement is finalised before the member holding the connection is released.
SqliteDBRowset::~SqliteDBRowset() { Finish(); }

void SqliteDBRowset::Finish() {
  // A null statement is accepted, so Finish may run repeatedly.
  sqlite3_finalize(m_pkStatement);
  m_pkStatement = nullptr;
  m_kColumns.clear();
}

Kt::HRESULT SqliteDBRowset::Fail() {
  // Taken before Finish, whose call into SQLite could change the message.
  m_pkConnection->KeepError();
  Finish();
  return Kt::E_FAIL;
}

Kt::HRESULT SqliteDBRowset::NextResult() {
  // Rows of the current set that were not read are dropped.
  Finish();
  while (m_uiNext < m_kSql.size()) {
    const char* start = m_kSql.c_str() + m_uiNext;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_pkConnection->Db(), start, -1, &m_pkStatement, &tail) != SQLITE_OK) return Fail();
    // Only the first statement is compiled; tail points just behind it, where the next call goes
    // on.
    m_uiNext += static_cast<size_t>(tail - start);
    if (m_pkStatement == nullptr) continue;  // blanks or a comment
    // The first step comes before the types are read, because an expression column takes its type
    // from the first row's value. It also means that a statement has begun to run before the
    // caller asks for a row.
    m_iLastStep = sqlite3_step(m_pkStatement);
    if (m_iLastStep != SQLITE_ROW && m_iLastStep != SQLITE_DONE) return Fail();
    if (sqlite3_column_count(m_pkStatement) > 0) {
      ReadColumnTypes();
      m_bFirstRowWaiting = true;
      return Kt::S_OK;
    }
    while (m_iLastStep == SQLITE_ROW) m_iLastStep = sqlite3_step(m_pkStatement);
    if (m_iLastStep != SQLITE_DONE) return Fail();
    Finish();
  }
  return DB_S_NORESULT;
}

void SqliteDBRowset::ReadColumnTypes() {
  const int count = sqlite3_column_count(m_pkStatement);
  for (int i = 0; i < count; ++i) {
    DBColumnInfo column;
    const char* name = sqlite3_column_name(m_pkStatement, i);
    column.name = win32::FromUtf8(name != nullptr ? name : "");
    const char* declared = sqlite3_column_decltype(m_pkStatement, i);
    // An expression has no declared type. Without a first row it is taken as NULL and so becomes
    // UTF-16 text.
    column.type = declared != nullptr && *declared != '\0'
                      ? TypeOfDeclared(declared)
                      : TypeOfValue(m_iLastStep == SQLITE_ROW ? sqlite3_column_type(m_pkStatement, i) : SQLITE_NULL);
    m_kColumns.push_back(column);
  }
}

Kt::HRESULT SqliteDBRowset::GetColumnInfo(std::vector<DBColumnInfo>& columns) {
  if (m_pkStatement == nullptr) return Kt::E_FAIL;
  columns = m_kColumns;
  return Kt::S_OK;
}

Kt::HRESULT SqliteDBRowset::Step() {
  m_iLastStep = sqlite3_step(m_pkStatement);
  if (m_iLastStep == SQLITE_ROW) return Kt::S_OK;
  if (m_iLastStep == SQLITE_DONE) return DB_S_ENDOFROWSET;
  return Fail();
}

Kt::HRESULT SqliteDBRowset::MoveNext() {
  if (m_pkStatement == nullptr) return Kt::E_FAIL;
  // NextResult has already made this step, so only its outcome is reported; stepping again would
  // lose the first row.
  if (m_bFirstRowWaiting) {
    m_bFirstRowWaiting = false;
    return m_iLastStep == SQLITE_ROW ? Kt::S_OK : DB_S_ENDOFROWSET;
  }
  // After the end SQLite would start the statement over on another step, so the end is reported
  // again without one.
  if (m_iLastStep != SQLITE_ROW) return DB_S_ENDOFROWSET;
  return Step();
}

Kt::HRESULT SqliteDBRowset::GetValue(size_t column, const uint8_t*& data, size_t& length, bool& isNull) {
  if (m_pkStatement == nullptr || m_iLastStep != SQLITE_ROW || column >= m_kColumns.size()) return Kt::E_FAIL;
  const int at = static_cast<int>(column);
  isNull = sqlite3_column_type(m_pkStatement, at) == SQLITE_NULL;
  m_kValue.clear();
  if (!isNull) {
    // The column's type stays fixed for the whole set, whatever a row stores; SQLite converts the
    // value to the form asked for.
    switch (m_kColumns[column].type) {
      case DBTYPE_I2: PutNumber(m_kValue, static_cast<int16_t>(sqlite3_column_int(m_pkStatement, at))); break;
      case DBTYPE_I4: PutNumber(m_kValue, static_cast<int32_t>(sqlite3_column_int(m_pkStatement, at))); break;
      case DBTYPE_I8: PutNumber(m_kValue, static_cast<int64_t>(sqlite3_column_int64(m_pkStatement, at))); break;
      case DBTYPE_UI1: PutNumber(m_kValue, static_cast<uint8_t>(sqlite3_column_int(m_pkStatement, at))); break;
      case DBTYPE_R8: PutNumber(m_kValue, sqlite3_column_double(m_pkStatement, at)); break;
      case DBTYPE_GUID: PutGuid(m_kValue, m_pkStatement, at); break;
      case DBTYPE_DBTIMESTAMP: PutTimestamp(m_kValue, m_pkStatement, at); break;
      case DBTYPE_WSTR:
        // The 16-bit pair belongs together: the length is in bytes of UTF-16, so "abc" gives 6.
        PutBytes(m_kValue, sqlite3_column_text16(m_pkStatement, at), sqlite3_column_bytes16(m_pkStatement, at));
        break;
      case DBTYPE_STR:
        PutBytes(m_kValue, sqlite3_column_text(m_pkStatement, at), sqlite3_column_bytes(m_pkStatement, at));
        break;
      default:
        PutBytes(m_kValue, sqlite3_column_blob(m_pkStatement, at), sqlite3_column_bytes(m_pkStatement, at));
        break;
    }
  }
  // Points into m_kValue, which each call clears and refills. For NULL and for an empty value the
  // length is 0; isNull tells them apart.
  data = m_kValue.data();
  length = m_kValue.size();
  return Kt::S_OK;
}

}  // namespace Tesk
