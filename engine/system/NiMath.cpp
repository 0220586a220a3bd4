/*
 * Builds a table of square-root mantissas, looks roots up in it, and computes a polynomial arc
 * tangent. The table from NiMakeSqrtMantissaTable has to be in NiFastSqrtTable before NiTableSqrt
 * runs, which reads straight through that pointer.
 */
#include "engine/system/NiMath.h"

#include <cstring>

#include "engine/system/NiMemory.h"

namespace {

// Takes the upper 16 bits of a float: 0x3F80 + i stands for 1 + i/128 and 0x4000 + i for twice
// that.
uint32_t SqrtMantissa(uint32_t uiUpperBits) {
  uint32_t uiBits = uiUpperBits << 16;
  float fValue;
  std::memcpy(&fValue, &uiBits, sizeof(fValue));
  float fRoot = std::sqrt(fValue);
  std::memcpy(&uiBits, &fRoot, sizeof(uiBits));
  return uiBits & 0x007FFFFFu;
}

}  // namespace

uint32_t* NiMakeSqrtMantissaTable() {
  auto* puiTable = static_cast<uint32_t*>(NiMemAlloc(256 * sizeof(uint32_t)));
  if (!puiTable) return nullptr;
  for (uint32_t i = 0; i < 128; ++i) {
    puiTable[i] = SqrtMantissa(0x3F80u + i);
    puiTable[128 + i] = SqrtMantissa(0x4000u + i);
  }
  return puiTable;
}

uint32_t* NiFastSqrtTable = nullptr;

float NiTableSqrt(float fValue) {
  uint32_t uiBits;
  std::memcpy(&uiBits, &fValue, sizeof(uiBits));
  auto iExponent = static_cast<int32_t>((uiBits >> 23) & 0xFFu) - 127;
  uint32_t uiIndex = ((uiBits >> 16) & 0x7Fu) + ((iExponent & 1) ? 128u : 0u);
  // The shift rounds down, and an odd exponent leaves a factor 2 to the table's upper half: 8 has
  // exponent 3, so the root gets exponent 1 and entry 128, 2 * 1.41421 = 2.82843.
  uint32_t uiRootExponent = static_cast<uint32_t>((iExponent >> 1) + 127);
  uiBits = (uiRootExponent << 23) | NiFastSqrtTable[uiIndex];
  float fRoot;
  std::memcpy(&fRoot, &uiBits, sizeof(fRoot));
  return fRoot;
}

float NiApproxAtan2(float fY, float fX) {
  if (fX == 0.0f && fY == 0.0f) return 0.0f;
  float fC;
  float fOffset = 0.0f;
  // Dividing by the larger magnitude keeps the quotient within -1 to 1 for the polynomial; a
  // swapped ratio is undone below as +-pi/2 minus the result.
  if (std::fabs(fY) > std::fabs(fX)) {
    fC = fX / fY;
    if (fC == 0.0f) return fY > 0.0f ? NI_HALF_PI : -NI_HALF_PI;
    fOffset = fC > 0.0f ? NI_HALF_PI : -NI_HALF_PI;
  } else {
    fC = fY / fX;
    if (fC == 0.0f) return fX > 0.0f ? 0.0f : NI_PI;
  }
  float fE = fC * fC;
  float fR = fC * (0.999866f + fE * (-0.3302995f + fE * (0.180141f + fE * (-0.085133f + fE * 0.0208351f))));
  if (fOffset != 0.0f) fR = fOffset - fR;
  if (fY < 0.0f && fX < 0.0f) fR -= NI_PI;
  if (fY > 0.0f && fX < 0.0f) fR += NI_PI;
  return fR;
}
