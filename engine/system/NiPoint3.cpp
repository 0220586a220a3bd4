#include "engine/system/NiPoint3.h"

#include <cstring>

#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMath.h"

NiPoint3 NiPoint3::Cross(const NiPoint3& kP) const {
  return NiPoint3(y * kP.z - z * kP.y, z * kP.x - x * kP.z, x * kP.y - y * kP.x);
}

float NiPoint3::Length() const { return NiSqrt(SqrLength()); }

float NiPoint3::Unitize() {
  float fLength = Length();
  if (fLength > 1e-6f) {
    float fInv = 1.0f / fLength;
    x *= fInv;
    y *= fInv;
    z *= fInv;
    return fLength;
  }
  x = y = z = 0.0f;
  return 0.0f;
}

char* NiPoint3::GetDebugString(const char* pcName) const {
  return NiMakeDebugText(std::strlen(pcName) + 64, "%s = (%g,%g,%g)", pcName, static_cast<double>(x),
                         static_cast<double>(y), static_cast<double>(z));
}
