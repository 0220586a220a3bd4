/*
 * Runs a query text and copies its rows into a buffer supplied by the caller. The order is Open,
 * GetColumnInfo, CreateAccessor, one AddBindEntry per binding, Bind, then MoveNext until it
 * returns something other than S_OK. Bind checks the entries against the columns and the buffer,
 * so MoveNext can copy without checking again.
 */
#include "net/framework/db/CManualQuery.h"

#include <algorithm>
#include <cstring>

#include "net/framework/db/CDBSession.h"
#include "net/framework/db/DBTypes.h"

namespace Tesk {

Kt::HRESULT CManualQuery::Open(CDBSession& session, const std::wstring& text) {
  Close();
  m_pkSession = session.Provider();
  if (m_pkSession == nullptr) return Kt::E_FAIL;
  return m_pkSession->Execute(text, m_pkRowset);
}

Kt::HRESULT CManualQuery::GetColumnInfo(std::vector<DBColumnInfo>& columns) {
  if (m_pkRowset == nullptr) return Kt::E_FAIL;
  // The kept copy gives Bind its upper limit for ordinals; without this call Bind rejects every
  // entry.
  const Kt::HRESULT read = m_pkRowset->GetColumnInfo(m_kColumns);
  columns = m_kColumns;
  return read;
}

Kt::HRESULT CManualQuery::CreateAccessor(size_t bindings, uint8_t* buffer, size_t bufferBytes) {
  m_kBindings.clear();
  m_bBound = false;
  if (bindings == 0 || buffer == nullptr || bufferBytes == 0) return Kt::E_FAIL;
  m_uiAccessorBindings = bindings;
  m_pkBuffer = buffer;
  m_uiBufferBytes = bufferBytes;
  return Kt::S_OK;
}

void CManualQuery::AddBindEntry(size_t ordinal, uint16_t type, size_t size, uint8_t* data, uint8_t* length,
                                uint8_t* status) {
  m_kBindings.push_back({ordinal, type, size, data, length, status});
}

bool CManualQuery::InBuffer(const uint8_t* at, size_t bytes) const {
  // Comparing the offset with the space left avoids an overflowing sum. In a 100-byte buffer, 8
  // bytes fit at offset 92 but not at 93.
  return at >= m_pkBuffer && bytes <= m_uiBufferBytes &&
         static_cast<size_t>(at - m_pkBuffer) <= m_uiBufferBytes - bytes;
}

Kt::HRESULT CManualQuery::Bind() {
  m_bBound = false;
  if (m_pkRowset == nullptr || m_kBindings.size() != m_uiAccessorBindings) return Kt::E_FAIL;
  for (const Binding& binding : m_kBindings) {
    // Ordinals start at 1, while the rowset counts columns from 0, as the subtraction in MoveNext
    // shows.
    if (binding.ordinal == 0 || binding.ordinal > m_kColumns.size() || !InBuffer(binding.data, binding.size) ||
        !InBuffer(binding.length, sizeof(uint32_t)) || !InBuffer(binding.status, sizeof(uint32_t))) {
      return Kt::E_FAIL;
    }
  }
  m_bBound = true;
  return Kt::S_OK;
}

Kt::HRESULT CManualQuery::MoveNext() {
  if (m_pkRowset == nullptr || !m_bBound) return Kt::E_FAIL;
  const Kt::HRESULT moved = m_pkRowset->MoveNext();
  if (moved != Kt::S_OK) return moved;
  for (const Binding& binding : m_kBindings) {
    const uint8_t* data = nullptr;
    size_t length = 0;
    bool isNull = false;
    const Kt::HRESULT got = m_pkRowset->GetValue(binding.ordinal - 1, data, length, isNull);
    if (got < 0) return got;
    // A value longer than its slot is cut, but its full length is reported: 10 bytes in a 4-byte
    // slot copy 4, with length 10 and the truncated status.
    const size_t copied = std::min(length, binding.size);
    if (copied != 0) std::memcpy(binding.data, data, copied);
    const uint32_t lengthWord = static_cast<uint32_t>(std::min<size_t>(length, UINT32_MAX));
    const uint32_t statusWord = isNull                  ? uint32_t{DBSTATUS_S_ISNULL}
                                : length > binding.size ? uint32_t{DBSTATUS_S_TRUNCATED}
                                                        : uint32_t{DBSTATUS_S_OK};
    // Copied bytewise because the slots may lie at unaligned addresses in the buffer.
    std::memcpy(binding.length, &lengthWord, sizeof(lengthWord));
    std::memcpy(binding.status, &statusWord, sizeof(statusWord));
  }
  return Kt::S_OK;
}

Kt::HRESULT CManualQuery::GetNextResult() {
  // The next result set may have other columns, so GetColumnInfo, AddBindEntry and Bind must be
  // repeated for it.
  m_kBindings.clear();
  m_kColumns.clear();
  m_bBound = false;
  if (m_pkRowset == nullptr) return DB_S_NORESULT;
  return m_pkRowset->NextResult();
}

std::wstring CManualQuery::ErrorText() {
  return m_pkSession != nullptr ? m_pkSession->TakeErrorText() : std::wstring();
}

void CManualQuery::Close() {
  // The session pointer is kept, so ErrorText still works after closing.
  m_pkRowset.reset();
  m_kBindings.clear();
  m_kColumns.clear();
  m_bBound = false;
}

}  // namespace Tesk
