#pragma once
// The Gaussian kernel of the glow passes, shared by the post effects that
// blur.
#include <cstdint>

class NiColorA;
class NiPoint2;

namespace BloomKernel {

// 1 / sqrt(2 pi rho^2) * exp(-(x^2 + y^2) / (2 rho^2)).
float GaussianWeight(float x, float y, float fRho);
// Fifteen taps for a texture side of uiSize texels: tap 0 at offset 0, taps 1
// to 7 at i / size, taps 8 to 14 mirroring them; each weight (w, w, w, 1).
void ComputeBloomKernel(uint32_t uiSize, float afOffsets[15], NiColorA akWeights[15], float fDeviation,
                        float fMultiplier);

// The 13 taps (x, y) with |x| + |y| <= 2, x from -2 to 2 and y within x
// from -2 to 2: offsets (x / width, y / height) and weights (g, g, g, g) of
// the Gaussian of deviation 1, scaled to sum to the multiplier.
constexpr int GAUSS_5X5_TAPS = 13;
void ComputeGaussBlur5x5Kernel(uint32_t uiWidth, uint32_t uiHeight, NiPoint2 akOffsets[GAUSS_5X5_TAPS],
                               NiColorA akWeights[GAUSS_5X5_TAPS], float fMultiplier);

}  // namespace BloomKernel
