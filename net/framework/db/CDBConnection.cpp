#include "net/framework/db/CDBConnection.h"

#include <new>

#include "base/text/HexText.h"
#include "net/core/CoreLog.h"
#include "net/core/DB_INFO.h"
#include "net/framework/db/DBConnectionString.h"

namespace Tesk {
namespace {

// The line numbers the failure lines have always carried.
constexpr int kDataSourceFailureLine = 112;
constexpr int kSessionFailureLine = 107;

}  // namespace

CDBConnection::~CDBConnection() { Close(); }

bool CDBConnection::Connect(const DB_INFO& info, bool logFlag) {
  return Connect(info.GetDataSource(), info.GetCatalog(), info.GetUserId(), info.GetPassword(), logFlag);
}

bool CDBConnection::Connect(const std::wstring& source, const std::wstring& catalog, const std::wstring& userId,
                            const std::wstring& password, bool /*logFlag*/) {
  m_kSource = source;
  m_kCatalog = catalog;
  m_kUserId = userId;
  m_kPassword = password;
  m_kConnectionString = BuildConnectionString(CurrentDBProvider().Name(), source, catalog, userId, password);
  return OpenDB();
}

bool CDBConnection::OpenDB() {
  const Kt::HRESULT opened = CurrentDBProvider().OpenFromInitializationString(m_kConnectionString, m_pkDataSource);
  if (opened < 0 || m_pkDataSource == nullptr) {
    LogOpenFailure(kDataSourceFailureLine, opened < 0 ? opened : Kt::E_FAIL);
    m_pkDataSource.reset();
    return false;
  }
  const Kt::HRESULT session = m_kSession.Open(*m_pkDataSource);
  if (session != Kt::S_OK) {
    LogOpenFailure(kSessionFailureLine, session);
    return false;
  }
  return true;
}

void CDBConnection::LogOpenFailure(int line, Kt::HRESULT result) const {
  CoreLog(0, CoreLogPrefix(L"Tesk::CDBConnection::OpenDB", line)
                 << L" Open=" << ConnectionStringWithoutPassword(m_kConnectionString) << L" Failed=" << Kt::FormatHRESULT(result));
}

CDBSession* CDBConnection::CreateSession() {
  if (m_pkDataSource == nullptr) return nullptr;
  auto* session = new (std::nothrow) CDBSession();
  if (session != nullptr && session->Open(*m_pkDataSource) != Kt::S_OK) {
    delete session;
    return nullptr;
  }
  return session;
}

void CDBConnection::Close() { m_pkDataSource.reset(); }

}  // namespace Tesk
