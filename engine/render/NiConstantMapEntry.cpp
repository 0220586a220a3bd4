#include "engine/render/NiConstantMapEntry.h"

#include <cstring>

void NiConstantMapEntry::StoreData(uint32_t uiSize, uint32_t uiStride, const void* pvSource, bool bCopy) {
  m_uiDataSize = uiSize;
  m_uiDataStride = uiStride;
  if (!bCopy) {
    m_kOwnedData.clear();
    m_bOwned = false;
    m_pvDataSource = pvSource;
    return;
  }
  std::vector<uint8_t> kCopy(uiSize, 0);
  if (pvSource && uiSize) std::memcpy(kCopy.data(), pvSource, uiSize);
  m_kOwnedData = std::move(kCopy);
  m_bOwned = true;
  m_pvDataSource = m_kOwnedData.data();
}
