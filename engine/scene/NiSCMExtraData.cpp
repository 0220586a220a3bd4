#include "engine/scene/NiSCMExtraData.h"

#include "engine/system/NiMemory.h"

NiImplementTypeRecord(NiSCMExtraData, NiExtraData);

NiSCMExtraData::NiSCMExtraData(const NiFixedString& kName, uint32_t uiFirstCapacity, uint32_t uiSecondCapacity)
    : NiExtraData(kName) {
  const uint32_t auiCapacities[CACHE_COUNT] = {uiFirstCapacity, uiSecondCapacity};
  for (uint32_t i = 0; i < CACHE_COUNT; ++i) {
    if (auiCapacities[i] == 0) continue;
    m_akCaches[i].m_pkEntries = static_cast<Entry*>(NiMemAlloc(static_cast<size_t>(auiCapacities[i]) * sizeof(Entry)));
    if (m_akCaches[i].m_pkEntries) m_akCaches[i].m_uiCapacity = auiCapacities[i];
  }
}

NiSCMExtraData::~NiSCMExtraData() {
  for (Cache& kCache : m_akCaches) NiMemFree(kCache.m_pkEntries);
}
