#pragma once
// A session on an open database, and the bind buffer its worker reads rows
// into: one slot of kSlotBytes per column (data, then status, then length).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/util/HResult.h"
#include "net/framework/db/IDBProvider.h"

namespace Tesk {

class CDBSession {
 public:
  static constexpr size_t kSlotBytes = 20488;
  static constexpr size_t kStatusOffset = 20480;
  static constexpr size_t kLengthOffset = 20484;

  CDBSession() = default;
  CDBSession(const CDBSession&) = delete;
  CDBSession& operator=(const CDBSession&) = delete;
  virtual ~CDBSession() = default;

  // Only S_OK opens it: a warning counts as a failure.
  Kt::HRESULT Open(IDBDataSource& dataSource);
  bool IsOpen() const { return m_pkSession != nullptr; }
  IDBProviderSession* Provider() const { return m_pkSession.get(); }

  Kt::HRESULT StartTransaction();
  Kt::HRESULT Commit();
  Kt::HRESULT Abort();

  void SetBuffer(uint8_t* buffer) { m_pkBuffer = buffer; }
  uint8_t* GetBuffer() const { return m_pkBuffer; }
  // Zeroes the slots of the first columns.
  void ClearBuffer(size_t columns);

 private:
  std::unique_ptr<IDBProviderSession> m_pkSession;
  uint8_t* m_pkBuffer = nullptr;
};

}  // namespace Tesk
