#pragma once
// One material of a geometry and the shader it last gave for that geometry.
#include <cstdint>

#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiShader.h"
#include "engine/system/NiPointer.h"

class NiEffectState;
class NiGeometry;
class NiPropertyState;
class NiSkinInstance;

class NiMaterialSlot {
 public:
  // States: the material must be asked again; the material was asked (and
  // is asked again while the geometry's default-material flag is set). Any
  // other value counts as asked.
  static constexpr uint32_t NEEDS_EVALUATION = 1;
  static constexpr uint32_t EVALUATED = 2;

  NiMaterialSlot(NiMaterial* pkMaterial, uint32_t uiMaterialExtraData)
      : m_spMaterial(pkMaterial), m_uiMaterialExtraData(uiMaterialExtraData) {}

  NiMaterial* GetMaterial() const { return m_spMaterial; }
  uint32_t GetMaterialExtraData() const { return m_uiMaterialExtraData; }
  uint32_t GetState() const { return m_uiState; }
  void SetState(uint32_t uiState) { m_uiState = uiState; }
  NiShader* GetCachedShader() const { return m_spCachedShader; }
  // The cached shader when it may draw the geometry without asking the
  // material again: never while the slot needs evaluation (or is due for it
  // through the geometry's default-material flag), and only when the
  // material still confirms it.
  NiShader* GetCachedShader(const NiGeometry& kGeometry, const NiSkinInstance* pkSkin, const NiPropertyState* pkState,
                            const NiEffectState* pkEffects) const;
  void ClearCachedShader() { m_spCachedShader = nullptr; }
  // Drops the shader and the material; the slot needs evaluation.
  void Clear();

  // The shader for the geometry: the cached one while it still fits, else a
  // new one from the material, set up for the geometry. Null without a
  // material or when the material gives none.
  NiShader* GetCurrentShader(NiGeometry& kGeometry, const NiSkinInstance* pkSkin, const NiPropertyState* pkState,
                             const NiEffectState* pkEffects);

 private:
  bool IsDueForEvaluation(const NiGeometry& kGeometry) const;

  NiPointer<NiShader> m_spCachedShader;
  NiPointer<NiMaterial> m_spMaterial;
  uint32_t m_uiMaterialExtraData;
  uint32_t m_uiState = NEEDS_EVALUATION;
};
