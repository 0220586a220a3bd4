#pragma once
// The Gaussian kernel of the glow passes, shared by the post effects that
// blur.
#include <cstdint>

class NiColorA;

namespace BloomKernel {

// 1 / sqrt(2 pi rho^2) * exp(-(x^2 + y^2) / (2 rho^2)).
float GaussianWeight(float x, float y, float fRho);
// Fifteen taps for a texture side of uiSize texels: tap 0 at offset 0, taps 1
// to 7 at i / size, taps 8 to 14 mirroring them; each weight (w, w, w, 1).
void ComputeBloomKernel(uint32_t uiSize, float afOffsets[15], NiColorA akWeights[15], float fDeviation,
                        float fMultiplier);

}  // namespace BloomKernel
