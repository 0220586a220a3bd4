#include "engine/render/NiD3DPass.h"

uint32_t NiD3DPass::ms_uiMaxStages = 8;
uint32_t NiD3DPass::ms_uiMaxTextures = 8;
uint32_t NiD3DPass::ms_uiMaxUnits = 16;

void NiD3DPass::SetTextureLimits(uint32_t uiStages, uint32_t uiTextures, uint32_t uiUnits) {
  ms_uiMaxStages = uiStages;
  ms_uiMaxTextures = uiTextures;
  ms_uiMaxUnits = uiUnits;
}

uint32_t NiD3DPass::SetStage(uint32_t uiIndex, NiD3DTextureStage* pkStage) {
  if (uiIndex >= ms_uiMaxUnits) return 1;
  if (uiIndex >= m_kStages.size()) m_kStages.resize(uiIndex + 1);
  m_kStages[uiIndex] = pkStage;
  if (pkStage) {
    pkStage->SetStage(uiIndex);
    if (uiIndex >= m_uiStageCount) m_uiStageCount = uiIndex + 1;
    ++m_uiStagesSet;
    if (pkStage->GetTexture()) ++m_uiStagesWithTextures;
  } else if (uiIndex + 1 == m_uiStageCount) {
    --m_uiStageCount;
  }
  return 0;
}

NiD3DTextureStage* NiD3DPass::GetStage(uint32_t uiIndex) const {
  return uiIndex < m_kStages.size() ? static_cast<NiD3DTextureStage*>(m_kStages[uiIndex]) : nullptr;
}

bool NiD3DPass::CanAddStages(uint32_t uiStages, uint32_t uiTextures) const {
  return m_uiStageCount + uiStages <= ms_uiMaxStages && m_uiStagesWithTextures + uiTextures <= ms_uiMaxTextures &&
         m_uiStageCount + uiTextures <= ms_uiMaxTextures;
}

void NiD3DPass::ReleaseStages() {
  m_kStages.clear();
  m_uiStageCount = 0;
  m_uiStagesSet = 0;
  m_uiStagesWithTextures = 0;
}
