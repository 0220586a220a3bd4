#include "engine/render/NiD3DTextureStageGroup.h"

#include "engine/render/NiDX9StateCache.h"

void NiD3DTextureStageGroup::SetStageState(uint32_t uiState, uint32_t uiValue, bool bSave) {
  if (uiState < STAGE_STATES) m_akStageStates[uiState] = {true, bSave, false, uiValue};
}

bool NiD3DTextureStageGroup::GetStageState(uint32_t uiState, uint32_t& uiValue, bool& bSave) const {
  if (uiState >= STAGE_STATES || !m_akStageStates[uiState].bSet) return false;
  uiValue = m_akStageStates[uiState].uiValue;
  bSave = m_akStageStates[uiState].bSave;
  return true;
}

void NiD3DTextureStageGroup::RemoveStageState(uint32_t uiState) {
  if (uiState < STAGE_STATES) m_akStageStates[uiState] = Entry();
}

void NiD3DTextureStageGroup::RemoveAllStageStates() { m_akStageStates.fill(Entry()); }

void NiD3DTextureStageGroup::SetSamplerState(uint32_t uiSlot, uint32_t uiValue, bool bSave, bool bFlag) {
  if (uiSlot < SAMPLER_SLOTS) m_akSamplerStates[uiSlot] = {true, bSave, bFlag, uiValue};
}

bool NiD3DTextureStageGroup::GetSamplerState(uint32_t uiSlot, uint32_t& uiValue, bool& bSave) const {
  if (uiSlot >= SAMPLER_SLOTS || !m_akSamplerStates[uiSlot].bSet) return false;
  uiValue = m_akSamplerStates[uiSlot].uiValue;
  bSave = m_akSamplerStates[uiSlot].bSave;
  return true;
}

bool NiD3DTextureStageGroup::GetSamplerFlag(uint32_t uiSlot) const {
  return uiSlot < SAMPLER_SLOTS && m_akSamplerStates[uiSlot].bSet && m_akSamplerStates[uiSlot].bFlag;
}

void NiD3DTextureStageGroup::RemoveSamplerState(uint32_t uiSlot) {
  if (uiSlot < SAMPLER_SLOTS) m_akSamplerStates[uiSlot] = Entry();
}

void NiD3DTextureStageGroup::RemoveAllSamplerStates() { m_akSamplerStates.fill(Entry()); }

uint32_t NiD3DTextureStageGroup::Count(const Entry* pkEntries, uint32_t uiCount, bool bSaved) {
  uint32_t uiFound = 0;
  for (uint32_t i = 0; i < uiCount; ++i) uiFound += pkEntries[i].bSet && pkEntries[i].bSave == bSaved ? 1 : 0;
  return uiFound;
}

uint32_t NiD3DTextureStageGroup::GetStageStateCount(bool bSaved) const {
  return Count(m_akStageStates.data(), STAGE_STATES, bSaved);
}

uint32_t NiD3DTextureStageGroup::GetSamplerStateCount(bool bSaved) const {
  return Count(m_akSamplerStates.data(), SAMPLER_SLOTS, bSaved);
}

void NiD3DTextureStageGroup::SetStageStates(NiDX9StateCache& kCache, uint32_t uiStage) const {
  for (uint32_t uiState = 0; uiState < STAGE_STATES; ++uiState) {
    const Entry& kEntry = m_akStageStates[uiState];
    if (!kEntry.bSet) continue;
    if (kEntry.bSave) kCache.SaveTextureStageState(uiStage, uiState);
    kCache.SetTextureStageState(uiStage, uiState, kEntry.uiValue);
  }
}

void NiD3DTextureStageGroup::SetSamplerStates(NiDX9StateCache& kCache, uint32_t uiStage) const {
  for (uint32_t uiSlot = 0; uiSlot < SAMPLER_SLOTS; ++uiSlot) {
    const Entry& kEntry = m_akSamplerStates[uiSlot];
    if (!kEntry.bSet) continue;
    const uint32_t uiState = NiDX9StateCache::SamplerStateFromIndex(uiSlot);
    if (kEntry.bSave) kCache.SaveSamplerState(uiStage, uiState);
    kCache.SetSamplerState(uiStage, uiState, kEntry.uiValue);
  }
}

void NiD3DTextureStageGroup::RestoreStageStates(NiDX9StateCache& kCache, uint32_t uiStage) const {
  for (uint32_t uiState = 0; uiState < STAGE_STATES; ++uiState) {
    if (m_akStageStates[uiState].bSet && m_akStageStates[uiState].bSave)
      kCache.RestoreTextureStageState(uiStage, uiState);
  }
}

void NiD3DTextureStageGroup::RestoreSamplerStates(NiDX9StateCache& kCache, uint32_t uiStage) const {
  for (uint32_t uiSlot = 0; uiSlot < SAMPLER_SLOTS; ++uiSlot) {
    if (m_akSamplerStates[uiSlot].bSet && m_akSamplerStates[uiSlot].bSave)
      kCache.RestoreSamplerState(uiStage, NiDX9StateCache::SamplerStateFromIndex(uiSlot));
  }
}
