/*
 * Computes Gaussian sample offsets and weights for blur shaders. Both kernel builders take their
 * weights from GaussianWeight and fill arrays the caller owns; the fifteen-tap kernel leaves its
 * sum as it falls, while the 5x5 one is scaled to a chosen sum.
 */
#include "client/world/render/BloomKernel.h"

#include <cmath>

#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"

namespace BloomKernel {

float GaussianWeight(float x, float y, float fRho) {
  const float fTwoPi = 6.2831855f;
  const float fRhoSquared = fRho * fRho;
  // Divides by fRho, so it must not be 0; with fRho 1 the centre weighs about 0.399.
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

void ComputeGaussBlur5x5Kernel(uint32_t uiWidth, uint32_t uiHeight, NiPoint2 akOffsets[GAUSS_5X5_TAPS],
                               NiColorA akWeights[GAUSS_5X5_TAPS], float fMultiplier) {
  float fTotal = 0.0f;
  int iTap = 0;
  for (int x = -2; x <= 2; ++x) {
    for (int y = -2; y <= 2; ++y) {
      // Of the 25 grid points 13 pass, exactly GAUSS_5X5_TAPS; a wider limit would write past both
      // arrays.
      if (std::abs(x) + std::abs(y) > 2) continue;
      const auto fX = static_cast<float>(x);
      const auto fY = static_cast<float>(y);
      akOffsets[iTap] = NiPoint2(fX / static_cast<float>(uiWidth), fY / static_cast<float>(uiHeight));
      const float g = GaussianWeight(fX, fY, 1.0f);
      akWeights[iTap] = NiColorA(g, g, g, g);
      fTotal += g;
      ++iTap;
    }
  }
  // A second pass, because the total is known only once every tap is weighed.
  for (int i = 0; i < GAUSS_5X5_TAPS; ++i) {
    const float g = akWeights[i].r / fTotal * fMultiplier;
    akWeights[i] = NiColorA(g, g, g, g);
  }
}

}  // namespace BloomKernel
