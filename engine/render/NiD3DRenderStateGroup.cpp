/*
 * Keeps a flat list with one node for each render state, searched linearly. SetRenderStates writes
 * the list through the cache and RestoreRenderStates later puts the saved ones back, so the two
 * are called as a pair around the drawing.
 */
#include "engine/render/NiD3DRenderStateGroup.h"

#include <algorithm>

#include "engine/render/NiDX9StateCache.h"

void NiD3DRenderStateGroup::SetRenderState(uint32_t uiState, uint32_t uiValue, bool bSave) {
  for (Node& kNode : m_kNodes) {
    if (kNode.uiState != uiState) continue;
    kNode.uiValue = uiValue;
    kNode.bSave = bSave;
    return;
  }
  // The unknown value marks that nothing has been remembered yet, so a restore without an earlier
  // apply skips this state.
  m_kNodes.push_back({uiState, uiValue, bSave, NiDX9StateCache::UNKNOWN_VALUE});
}

bool NiD3DRenderStateGroup::GetRenderState(uint32_t uiState, uint32_t& uiValue, bool& bSave) const {
  for (const Node& kNode : m_kNodes) {
    if (kNode.uiState != uiState) continue;
    uiValue = kNode.uiValue;
    bSave = kNode.bSave;
    return true;
  }
  return false;
}

void NiD3DRenderStateGroup::RemoveRenderState(uint32_t uiState) {
  m_kNodes.erase(std::remove_if(m_kNodes.begin(), m_kNodes.end(),
                                [&](const Node& kNode) { return kNode.uiState == uiState; }),
                 m_kNodes.end());
}

uint32_t NiD3DRenderStateGroup::GetStateCount(bool bSaved) const {
  return static_cast<uint32_t>(
      std::count_if(m_kNodes.begin(), m_kNodes.end(), [&](const Node& kNode) { return kNode.bSave == bSaved; }));
}

void NiD3DRenderStateGroup::SetRenderStates(NiDX9StateCache& kCache) {
  for (Node& kNode : m_kNodes) {
    // Read before the write below: if the cache holds 0 and the node 1, 0 is remembered, 1 is set,
    // and the restore writes 0 again.
    if (kNode.bSave) kNode.uiPrevious = kCache.GetRenderState(kNode.uiState);
    kCache.SetRenderState(kNode.uiState, kNode.uiValue);
  }
}

void NiD3DRenderStateGroup::RestoreRenderStates(NiDX9StateCache& kCache) {
  for (const Node& kNode : m_kNodes) {
    // A state the device never had a known value for stays as the pass left it.
    if (kNode.bSave && kNode.uiPrevious != NiDX9StateCache::UNKNOWN_VALUE)
      kCache.SetRenderState(kNode.uiState, kNode.uiPrevious);
  }
}
