#pragma once
// The database provider behind the database workers: it opens a data source
// from a connection string, sessions on it with transactions, and runs
// commands whose results are zero or more sets of rows with typed columns.
// The default provider is SQLite; another one can stand behind the same
// interface. Error texts never hold the connection string or its password.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/util/HResult.h"

namespace Tesk {

// A command's result that holds no further set of rows.
constexpr Kt::HRESULT DB_S_NORESULT = 0x00040EC9;
// A move beyond the last row.
constexpr Kt::HRESULT DB_S_ENDOFROWSET = 0x00040EC6;

struct DBColumnInfo {
  std::wstring name;
  uint16_t type = 0;  // an OLE DB type code (DBTypes.h)
};

// The results of one command, one set of rows at a time.
class IDBRowset {
 public:
  virtual ~IDBRowset() = default;
  virtual Kt::HRESULT GetColumnInfo(std::vector<DBColumnInfo>& columns) = 0;
  // S_OK on the next row; DB_S_ENDOFROWSET after the last; a failure.
  virtual Kt::HRESULT MoveNext() = 0;
  // A column of the current row: its bytes (valid until the next move) and
  // whether it is NULL.
  virtual Kt::HRESULT GetValue(size_t column, const uint8_t*& data, size_t& length, bool& isNull) = 0;
  // S_OK on the next set of rows; DB_S_NORESULT when none is left.
  virtual Kt::HRESULT NextResult() = 0;
};

class IDBProviderSession {
 public:
  virtual ~IDBProviderSession() = default;
  // Runs the command; the rowset stays null when it yields no set of rows.
  virtual Kt::HRESULT Execute(const std::wstring& text, std::unique_ptr<IDBRowset>& rowset) = 0;
  // A read-committed transaction (or stricter).
  virtual Kt::HRESULT StartTransaction() = 0;
  virtual Kt::HRESULT Commit() = 0;
  virtual Kt::HRESULT Abort() = 0;
  // Description, source and help texts of the last failure, then forgotten.
  virtual std::wstring TakeErrorText() = 0;
};

class IDBDataSource {
 public:
  virtual ~IDBDataSource() = default;
  virtual Kt::HRESULT OpenSession(std::unique_ptr<IDBProviderSession>& session) = 0;
};

class IDBProvider {
 public:
  virtual ~IDBProvider() = default;
  // The name the connection string gives after "Provider = ".
  virtual std::wstring Name() const = 0;
  virtual Kt::HRESULT OpenFromInitializationString(const std::wstring& text,
                                                   std::unique_ptr<IDBDataSource>& dataSource) = 0;
};

// The provider connections use: SQLite unless another is set; null sets
// SQLite again. Set it before any database worker starts.
IDBProvider& CurrentDBProvider();
void SetDBProvider(IDBProvider* provider);

}  // namespace Tesk
