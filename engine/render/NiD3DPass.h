#pragma once
// What one draw of a shader needs besides the geometry: so far its ordered
// texture stages, within the device's texture limits.
#include <cstdint>
#include <vector>

#include "engine/render/NiD3DTextureStage.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiD3DPass : public NiRefObject {
 public:
  // Blend stages, simultaneous textures and texture units of the device,
  // given by the renderer when it reads the capabilities.
  static void SetTextureLimits(uint32_t uiStages, uint32_t uiTextures, uint32_t uiUnits);

  // 1 (nothing stored) for an index past the texture units, else 0. A stage
  // takes the index; null at the top index shortens the pass.
  uint32_t SetStage(uint32_t uiIndex, NiD3DTextureStage* pkStage);
  NiD3DTextureStage* GetStage(uint32_t uiIndex) const;
  // Whether that many more stages, of which that many with textures, fit.
  bool CanAddStages(uint32_t uiStages, uint32_t uiTextures) const;
  void ReleaseStages();
  uint32_t GetStageCount() const { return m_uiStageCount; }
  uint32_t GetStagesSet() const { return m_uiStagesSet; }
  uint32_t GetStagesWithTextures() const { return m_uiStagesWithTextures; }

 private:
  std::vector<NiPointer<NiD3DTextureStage>> m_kStages;
  uint32_t m_uiStageCount = 0;
  uint32_t m_uiStagesSet = 0;
  uint32_t m_uiStagesWithTextures = 0;

  static uint32_t ms_uiMaxStages;
  static uint32_t ms_uiMaxTextures;
  static uint32_t ms_uiMaxUnits;
};
