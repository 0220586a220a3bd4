/*
 * Decides whether a geometry's cached shader still serves or its material has to be asked for
 * another. The state and the geometry's default-material flag say when a question is due; the
 * material then confirms the cached shader or supplies a new one, which is set up before use.
 */
#include "engine/scene/NiMaterialSlot.h"

#include "engine/scene/NiGeometry.h"

void NiMaterialSlot::Clear() {
  m_spCachedShader = nullptr;
  m_spMaterial = nullptr;
  m_uiState = NEEDS_EVALUATION;
}

bool NiMaterialSlot::IsDueForEvaluation(const NiGeometry& kGeometry) const {
  return m_uiState == NEEDS_EVALUATION || (m_uiState == EVALUATED && kGeometry.GetDefaultMaterialFlag());
}

NiShader* NiMaterialSlot::GetCachedShader(const NiGeometry& kGeometry, const NiSkinInstance* pkSkin,
                                          const NiPropertyState* pkState, const NiEffectState* pkEffects) const {
  if (!m_spCachedShader || IsDueForEvaluation(kGeometry)) return nullptr;
  if (!m_spMaterial) return m_spCachedShader;
  bool bCurrent = m_spMaterial->IsShaderCurrent(m_spCachedShader, &kGeometry, pkSkin, pkState, pkEffects,
                                                m_uiMaterialExtraData);
  return bCurrent ? static_cast<NiShader*>(m_spCachedShader) : nullptr;
}

NiShader* NiMaterialSlot::GetCurrentShader(NiGeometry& kGeometry, const NiSkinInstance* pkSkin,
                                           const NiPropertyState* pkState, const NiEffectState* pkEffects) {
  if (!m_spMaterial) return m_spCachedShader;
  bool bEvaluate = IsDueForEvaluation(kGeometry);
  // A shader that is not due is returned without asking the material.
  if (m_spCachedShader && (!bEvaluate || m_spMaterial->IsShaderCurrent(m_spCachedShader, &kGeometry, pkSkin, pkState,
                                                                       pkEffects, m_uiMaterialExtraData))) {
    m_uiState = EVALUATED;
    return m_spCachedShader;
  }
  NiShader* pkShader = m_spMaterial->GetCurrentShader(&kGeometry, pkSkin, pkState, pkEffects, m_uiMaterialExtraData);
  // The old shader and the state stay as they were, so the next call asks again.
  if (!pkShader) return nullptr;
  m_spCachedShader = pkShader;
  pkShader->SetupGeometry(&kGeometry);
  // The new shader answers the pending reset, so the request is withdrawn.
  if (kGeometry.GetResetPending()) {
    kGeometry.SetResetPending(false);
    kGeometry.MarkMaterialsDirtyDefault(false);
  }
  m_uiState = EVALUATED;
  return m_spCachedShader;
}
