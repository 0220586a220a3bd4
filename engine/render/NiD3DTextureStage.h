#pragma once
// One texture stage of a shader pass: its index, texture, and the stage and
// sampler states it sets (clamp and filter choices among them).
#include <cstdint>

#include "engine/render/NiD3DTextureStageGroup.h"
#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiTexture.h"
#include "engine/system/NiPointer.h"

class NiD3DTextureStage : public NiRefObject {
 public:
  // Clamp modes 0-3: (U, V) = (clamp, clamp), (clamp, wrap), (wrap, clamp),
  // (wrap, wrap).
  static constexpr uint32_t CLAMP_MODES = 4;
  // Filter modes 0-5: (magnification, minification, mip) = (point, point,
  // none), (linear, linear, none), (linear, linear, linear), (point, point,
  // point), (point, point, linear), (linear, linear, point).
  static constexpr uint32_t FILTER_MODES = 6;

  uint32_t GetStage() const { return m_uiStage; }
  void SetStage(uint32_t uiStage) { m_uiStage = uiStage; }
  NiTexture* GetTexture() const { return m_spTexture; }
  void SetTexture(NiTexture* pkTexture) { m_spTexture = pkTexture; }
  NiD3DTextureStageGroup& GetStageGroup() { return m_kGroup; }
  // Plain (not saved) address or filter states; unknown modes set nothing.
  void SetClampMode(uint32_t uiMode);
  void SetFilterMode(uint32_t uiMode);

 private:
  uint32_t m_uiStage = 0;
  NiPointer<NiTexture> m_spTexture;
  NiD3DTextureStageGroup m_kGroup;
};
