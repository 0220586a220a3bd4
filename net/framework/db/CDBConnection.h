#pragma once
// A connection to one database: the initialisation string built from where
// the database is and who logs in, the data source opened from it through
// the current provider, and a session on it. Failures are written to the
// core's log without the password.
#include <memory>
#include <string>

#include "base/text/vstring.h"
#include "net/framework/db/CDBSession.h"
#include "net/framework/db/IDBProvider.h"

namespace Tesk {

class DB_INFO;

class CDBConnection {
 public:
  CDBConnection() = default;
  // The workers' form: a string built before.
  explicit CDBConnection(const std::wstring& connectionString) : m_kConnectionString(connectionString) {}
  CDBConnection(const CDBConnection&) = delete;
  CDBConnection& operator=(const CDBConnection&) = delete;
  virtual ~CDBConnection();

  // The log flag is accepted and changes nothing: failures are always
  // logged.
  bool Connect(const DB_INFO& info, bool logFlag);
  bool Connect(const std::wstring& source, const std::wstring& catalog, const std::wstring& userId,
               const std::wstring& password, bool logFlag);
  bool OpenDB();

  const std::wstring& GetConnectionString() const { return m_kConnectionString; }
  CDBSession& Session() { return m_kSession; }
  // A further session on the data source, owned by the caller; null when
  // none can be opened.
  CDBSession* CreateSession();
  void Close();

 private:
  void LogOpenFailure(int line, Kt::HRESULT result) const;

  Kt::vstring m_kSource;
  Kt::vstring m_kCatalog;
  Kt::vstring m_kUserId;
  Kt::vstring m_kPassword;
  std::wstring m_kConnectionString;
  std::unique_ptr<IDBDataSource> m_pkDataSource;
  CDBSession m_kSession;
};

}  // namespace Tesk
