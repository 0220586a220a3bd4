#pragma once
// Single-precision helpers of the engine's maths.
#include <cmath>
#include <cstdint>

constexpr float NI_PI = 3.1415926535897932f;
constexpr float NI_HALF_PI = 0.5f * NI_PI;
constexpr float NI_TWO_PI = 2.0f * NI_PI;

inline float NiAbs(float fValue) { return std::fabs(fValue); }

// Rotates the bits of a 32-bit value right; the count is taken modulo 32.
inline uint32_t NiRotateRight(uint32_t uiValue, uint32_t uiCount) {
  uiCount &= 31u;
  return uiCount == 0 ? uiValue : (uiValue >> uiCount) | (uiValue << (32u - uiCount));
}
inline float NiSqrt(float fValue) { return std::sqrt(fValue); }

// Arc cosine with the argument clamped: at or below -1 gives pi, at or above
// 1 gives 0.
inline float NiACos(float fValue) {
  if (fValue <= -1.0f) return NI_PI;
  if (fValue >= 1.0f) return 0.0f;
  return std::acos(fValue);
}

// The engine's fast two-argument arc tangent: a polynomial in single
// precision, within about 1.2e-5 of the exact angle; 0 when both are 0.
float NiApproxAtan2(float fY, float fX);

// Arc tangent of y / x in the right quadrant, as the rotation code takes
// it: the fast form.
inline float NiArcTangent2(float fY, float fX) { return NiApproxAtan2(fY, fX); }

// A 256-entry table of square-root mantissas: entry i (0-127) holds the 23
// mantissa bits of the square root of 1 + i/128, entry 128 + i those of the
// square root of 2 (1 + i/128). The caller frees it with NiMemFree; null when
// the allocator refuses.
uint32_t* NiMakeSqrtMantissaTable();

// The process-wide table of the fast square root, built by the core
// library's start-up and freed at its shut-down.
extern uint32_t* NiFastSqrtTable;

// Square root of x > 0 from the table: the top seven mantissa bits (and the
// exponent's parity) pick the mantissa, the exponent is halved.
float NiTableSqrt(float fValue);
