#include "engine/render/NiConstantMapEntry.h"

#include "engine/system/NiMemcpy.h"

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
  // Data that cannot be copied are kept as zeros of their size.
  if (pvSource && NiMemcpy(kCopy.data(), kCopy.size(), pvSource, uiSize) != 0) kCopy.assign(uiSize, 0);
  m_kOwnedData = std::move(kCopy);
  m_bOwned = true;
  m_pvDataSource = m_kOwnedData.data();
}
