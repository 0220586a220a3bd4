/*
 * Keeps the texture-stage and sampler states of one stage in fixed arrays indexed by state or
 * slot, with a bit mask beside each array that says which entries count. Setters fill an entry and
 * raise its bit, removers just drop the bit, and everything that reads goes through the mask. For
 * a pass, SetStageStates and SetSamplerStates push the entries into the state cache, and the
 * Restore methods afterwards put back those marked as saved.
 */
#include "engine/render/NiD3DTextureStageGroup.h"

#include "engine/render/NiDX9StateCache.h"

namespace {

// The one is 64 bits wide because stage state 32 needs bit 32, past the end of a 32-bit word.
constexpr uint64_t Bit(uint32_t uiIndex) { return uint64_t{1} << uiIndex; }

// Calls the function with the index of each set bit, lowest first.
template <class Function>
void ForEachBit(uint64_t uiBits, Function&& fnEach) {
  // Clearing the lowest set bit each round visits just the set ones: 0b10100 calls with 2, then 4.
  // An empty mask ends the loop before __builtin_ctzll, whose result is undefined for zero.
  for (; uiBits != 0; uiBits &= uiBits - 1) fnEach(static_cast<uint32_t>(__builtin_ctzll(uiBits)));
}

}  // namespace

void NiD3DTextureStageGroup::SetStageState(uint32_t uiState, uint32_t uiValue, bool bSave) {
  if (uiState >= STAGE_STATES) return;
  // The whole entry is replaced, so a state is either plain or saved and setting it again never
  // leaves two copies.
  m_akStageStates[uiState] = {bSave, false, uiValue};
  m_uiStageSet |= Bit(uiState);
}

bool NiD3DTextureStageGroup::GetStageState(uint32_t uiState, uint32_t& uiValue, bool& bSave) const {
  if (uiState >= STAGE_STATES || !(m_uiStageSet & Bit(uiState))) return false;
  uiValue = m_akStageStates[uiState].uiValue;
  bSave = m_akStageStates[uiState].bSave;
  return true;
}

// The old value stays in the array, unreachable until SetStageState raises the bit again.
void NiD3DTextureStageGroup::RemoveStageState(uint32_t uiState) {
  if (uiState < STAGE_STATES) m_uiStageSet &= ~Bit(uiState);
}

void NiD3DTextureStageGroup::RemoveAllStageStates() { m_uiStageSet = 0; }

void NiD3DTextureStageGroup::SetSamplerState(uint32_t uiSlot, uint32_t uiValue, bool bSave, bool bFlag) {
  if (uiSlot >= SAMPLER_SLOTS) return;
  m_akSamplerStates[uiSlot] = {bSave, bFlag, uiValue};
  m_uiSamplerSet |= static_cast<uint32_t>(Bit(uiSlot));
}

bool NiD3DTextureStageGroup::GetSamplerState(uint32_t uiSlot, uint32_t& uiValue, bool& bSave) const {
  if (uiSlot >= SAMPLER_SLOTS || !(m_uiSamplerSet & Bit(uiSlot))) return false;
  uiValue = m_akSamplerStates[uiSlot].uiValue;
  bSave = m_akSamplerStates[uiSlot].bSave;
  return true;
}

bool NiD3DTextureStageGroup::GetSamplerFlag(uint32_t uiSlot) const {
  return uiSlot < SAMPLER_SLOTS && (m_uiSamplerSet & Bit(uiSlot)) && m_akSamplerStates[uiSlot].bFlag;
}

void NiD3DTextureStageGroup::RemoveSamplerState(uint32_t uiSlot) {
  if (uiSlot < SAMPLER_SLOTS) m_uiSamplerSet &= ~static_cast<uint32_t>(Bit(uiSlot));
}

void NiD3DTextureStageGroup::RemoveAllSamplerStates() { m_uiSamplerSet = 0; }

void NiD3DTextureStageGroup::Clear() {
  RemoveAllStageStates();
  RemoveAllSamplerStates();
}

uint32_t NiD3DTextureStageGroup::Count(const Entry* pkEntries, uint64_t uiSet, bool bSaved) {
  uint32_t uiFound = 0;
  ForEachBit(uiSet, [&](uint32_t i) { uiFound += pkEntries[i].bSave == bSaved ? 1 : 0; });
  return uiFound;
}

uint32_t NiD3DTextureStageGroup::GetStageStateCount(bool bSaved) const {
  return Count(m_akStageStates.data(), m_uiStageSet, bSaved);
}

uint32_t NiD3DTextureStageGroup::GetSamplerStateCount(bool bSaved) const {
  return Count(m_akSamplerStates.data(), m_uiSamplerSet, bSaved);
}

void NiD3DTextureStageGroup::SetStageStates(NiDX9StateCache& kCache, uint32_t uiStage) const {
  ForEachBit(m_uiStageSet, [&](uint32_t uiState) {
    const Entry& kEntry = m_akStageStates[uiState];
    // The save comes first, while the cache still has the value from before this pass; after the
    // set there would be nothing earlier to put back.
    if (kEntry.bSave) kCache.SaveTextureStageState(uiStage, uiState);
    kCache.SetTextureStageState(uiStage, uiState, kEntry.uiValue);
  });
}

void NiD3DTextureStageGroup::SetSamplerStates(NiDX9StateCache& kCache, uint32_t uiStage) const {
  ForEachBit(m_uiSamplerSet, [&](uint32_t uiSlot) {
    const Entry& kEntry = m_akSamplerStates[uiSlot];
    // Slots count from 0 and Direct3D sampler states from 1, so the cache needs the converted
    // number: slot 0 is state 1, slot 12 is state 13.
    const uint32_t uiState = NiDX9StateCache::SamplerStateFromIndex(uiSlot);
    if (kEntry.bSave) kCache.SaveSamplerState(uiStage, uiState);
    kCache.SetSamplerState(uiStage, uiState, kEntry.uiValue);
  });
}

void NiD3DTextureStageGroup::RestoreStageStates(NiDX9StateCache& kCache, uint32_t uiStage) const {
  // Works from what the group holds now, not from what was sent. A saved state removed or made
  // plain between the set and this call is not put back.
  ForEachBit(m_uiStageSet, [&](uint32_t uiState) {
    if (m_akStageStates[uiState].bSave) kCache.RestoreTextureStageState(uiStage, uiState);
  });
}

void NiD3DTextureStageGroup::RestoreSamplerStates(NiDX9StateCache& kCache, uint32_t uiStage) const {
  ForEachBit(m_uiSamplerSet, [&](uint32_t uiSlot) {
    if (m_akSamplerStates[uiSlot].bSave)
      kCache.RestoreSamplerState(uiStage, NiDX9StateCache::SamplerStateFromIndex(uiSlot));
  });
}
