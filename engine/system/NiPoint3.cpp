/*
 * Holds the vector products, the debug text and the bulk loops over point arrays.
 */
#include "engine/system/NiPoint3.h"

#include <cstring>

#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMath.h"

NiPoint3 NiPoint3::Cross(const NiPoint3& kP) const {
  return NiPoint3(y * kP.z - z * kP.y, z * kP.x - x * kP.z, x * kP.y - y * kP.x);
}

NiPoint3 NiPoint3::UnitCross(const NiPoint3& kA, const NiPoint3& kB) {
  NiPoint3 kCross = kA.Cross(kB);
  kCross.Unitize();
  return kCross;
}

char* NiPoint3::GetDebugString(const char* pcName) const {
  return NiMakeDebugText(std::strlen(pcName) + 64, "%s = (%g,%g,%g)", pcName, static_cast<double>(x),
                         static_cast<double>(y), static_cast<double>(z));
}

void NiPoint3::AddScaledArray(NiPoint3* pkA, float fScale, const NiPoint3* pkB, unsigned int uiCount) {
  for (unsigned int i = 0; i < uiCount; ++i) pkA[i] += pkB[i] * fScale;
}

// The weight fT belongs to the destination: 1 leaves it unchanged, and with 0.25 the values 8 and
// 4 give 8 * 0.25 + 4 * 0.75 = 5.
void NiPoint3::LerpArray(NiPoint3* pkA, float fT, const NiPoint3* pkB, unsigned int uiCount) {
  float fRest = 1.0f - fT;
  for (unsigned int i = 0; i < uiCount; ++i) pkA[i] = pkA[i] * fT + pkB[i] * fRest;
}

void NiPoint3::UnitizeArray(NiPoint3* pkPoints, unsigned int uiCount, unsigned int uiStride) {
  // Stepping in bytes lets the points sit inside larger vertex records.
  auto* pcAt = reinterpret_cast<char*>(pkPoints);
  for (unsigned int i = 0; i < uiCount; ++i, pcAt += uiStride) {
    auto* pkPoint = reinterpret_cast<NiPoint3*>(pcAt);
    float fLengthSq = pkPoint->SqrLength();
    // The test keeps a zero vector from causing a division by zero.
    if (fLengthSq > 0.0f) *pkPoint = *pkPoint * (1.0f / NiTableSqrt(fLengthSq));
  }
}
