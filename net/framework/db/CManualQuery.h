#pragma once
// One command on a session, its rows read through bindings into a caller's
// buffer: for each bound column its data (at most the binding's size), its
// full length and its status (OK, NULL or cut short).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/util/HResult.h"
#include "net/framework/db/IDBProvider.h"

namespace Tesk {

class CDBSession;

class CManualQuery {
 public:
  CManualQuery() = default;
  CManualQuery(const CManualQuery&) = delete;
  CManualQuery& operator=(const CManualQuery&) = delete;

  Kt::HRESULT Open(CDBSession& session, const std::wstring& text);
  // Whether the command yielded a set of rows.
  bool HasRowset() const { return m_pkRowset != nullptr; }
  Kt::HRESULT GetColumnInfo(std::vector<DBColumnInfo>& columns);
  // Room for the bindings of the current set of rows, inside the buffer.
  Kt::HRESULT CreateAccessor(size_t bindings, uint8_t* buffer, size_t bufferBytes);
  // Ordinals count from 1.
  void AddBindEntry(size_t ordinal, uint16_t type, size_t size, uint8_t* data, uint8_t* length, uint8_t* status);
  // Fails for a binding outside the buffer or beyond the columns.
  Kt::HRESULT Bind();
  // S_OK with the row in the bound slots; DB_S_ENDOFROWSET after the last.
  Kt::HRESULT MoveNext();
  // S_OK on the next set of rows (bind it anew); DB_S_NORESULT at the end.
  Kt::HRESULT GetNextResult();
  // The text of the last failure, then forgotten.
  std::wstring ErrorText();
  void Close();

 private:
  struct Binding {
    size_t ordinal;
    uint16_t type;
    size_t size;
    uint8_t* data;
    uint8_t* length;
    uint8_t* status;
  };

  bool InBuffer(const uint8_t* at, size_t bytes) const;

  IDBProviderSession* m_pkSession = nullptr;
  std::unique_ptr<IDBRowset> m_pkRowset;
  std::vector<DBColumnInfo> m_kColumns;
  std::vector<Binding> m_kBindings;
  size_t m_uiAccessorBindings = 0;
  uint8_t* m_pkBuffer = nullptr;
  size_t m_uiBufferBytes = 0;
  bool m_bBound = false;
};

}  // namespace Tesk
