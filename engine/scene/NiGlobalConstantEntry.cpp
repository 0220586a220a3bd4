/*
 * Owns one heap buffer per constant, replaced only when larger data arrive.
 */
#include "engine/scene/NiGlobalConstantEntry.h"

#include "engine/system/NiMemcpy.h"
#include "engine/system/NiMemory.h"

NiGlobalConstantEntry::NiGlobalConstantEntry(const NiFixedString& kName, uint32_t uiType, uint32_t uiSize,
                                             const void* pvData)
    : m_kName(kName), m_uiType(uiType), m_uiDataSize(uiSize) {
  SetData(uiSize, pvData);
}

NiGlobalConstantEntry::~NiGlobalConstantEntry() { NiMemFree(m_pvData); }

void NiGlobalConstantEntry::SetData(uint32_t uiSize, const void* pvData) {
  // With 16 bytes held, 64 new ones force a fresh buffer, while 12 overwrite the front and the
  // size stays 16.
  if (uiSize > m_uiDataSize) {
    NiMemFree(m_pvData);
    m_pvData = nullptr;
    m_uiDataSize = uiSize;
  }
  if (!m_pvData) m_pvData = NiMemAlloc(m_uiDataSize);
  // A failed copy leaves size 0, so the next non-empty call allocates again.
  if (m_pvData && pvData && NiMemcpy(m_pvData, m_uiDataSize, pvData, uiSize) != 0) {
    NiMemFree(m_pvData);
    m_pvData = nullptr;
    m_uiDataSize = 0;
  }
}
