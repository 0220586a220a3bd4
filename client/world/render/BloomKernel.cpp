#include "client/world/render/BloomKernel.h"

#include <cmath>

#include "engine/system/NiColorA.h"

namespace BloomKernel {

float GaussianWeight(float x, float y, float fRho) {
  const float fTwoPi = 6.2831855f;
  const float fRhoSquared = fRho * fRho;
  return 1.0f / std::sqrt(fTwoPi * fRhoSquared) * std::exp(-(x * x + y * y) / (2.0f * fRhoSquared));
}

void ComputeBloomKernel(uint32_t uiSize, float afOffsets[15], NiColorA akWeights[15], float fDeviation,
                        float fMultiplier) {
  float w = fMultiplier * GaussianWeight(0.0f, 0.0f, fDeviation);
  akWeights[0] = NiColorA(w, w, w, 1.0f);
  afOffsets[0] = 0.0f;
  const float fTexel = 1.0f / static_cast<float>(uiSize);
  for (int i = 1; i < 8; ++i) {
    afOffsets[i] = static_cast<float>(i) * fTexel;
    w = fMultiplier * GaussianWeight(static_cast<float>(i), 0.0f, fDeviation);
    akWeights[i] = NiColorA(w, w, w, 1.0f);
  }
  for (int i = 8; i < 15; ++i) {
    akWeights[i] = akWeights[i - 7];
    afOffsets[i] = -afOffsets[i - 7];
  }
}

}  // namespace BloomKernel
