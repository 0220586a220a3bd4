#include "engine/render/NiD3DTextureStage.h"

namespace {

constexpr uint32_t kWrap = 1, kClamp = 3;
constexpr uint32_t kNone = 0, kPoint = 1, kLinear = 2;
// Sampler slots: address U and V, then magnification, minification, mip.
constexpr uint32_t kSlotU = 0, kSlotV = 1, kSlotMag = 4, kSlotMin = 5, kSlotMip = 6;

}  // namespace

void NiD3DTextureStage::SetClampMode(uint32_t uiMode) {
  static constexpr uint32_t kModes[CLAMP_MODES][2] = {{kClamp, kClamp}, {kClamp, kWrap}, {kWrap, kClamp}, {kWrap, kWrap}};
  if (uiMode >= CLAMP_MODES) return;
  m_kGroup.SetSamplerState(kSlotU, kModes[uiMode][0], false);
  m_kGroup.SetSamplerState(kSlotV, kModes[uiMode][1], false);
}

void NiD3DTextureStage::SetFilterMode(uint32_t uiMode) {
  static constexpr uint32_t kModes[FILTER_MODES][3] = {{kPoint, kPoint, kNone},    {kLinear, kLinear, kNone},
                                                       {kLinear, kLinear, kLinear}, {kPoint, kPoint, kPoint},
                                                       {kPoint, kPoint, kLinear},   {kLinear, kLinear, kPoint}};
  if (uiMode >= FILTER_MODES) return;
  m_kGroup.SetSamplerState(kSlotMag, kModes[uiMode][0], false);
  m_kGroup.SetSamplerState(kSlotMin, kModes[uiMode][1], false);
  m_kGroup.SetSamplerState(kSlotMip, kModes[uiMode][2], false);
}
