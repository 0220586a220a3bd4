/*
 * Builds a plane from three points and formats planes as debug text.
 */
#include "engine/system/NiPlane.h"

#include <cstring>

#include "engine/system/NiMakeDebugString.h"

NiPlane::NiPlane(const NiPoint3& kP0, const NiPoint3& kP1, const NiPoint3& kP2) {
  // The winding sets the facing: (0,0,0), (1,0,0), (0,1,0) give the normal (0,0,1).
  NiPoint3 kNormal = (kP1 - kP0).Cross(kP2 - kP1);
  float fLength = kNormal.Length();
  m_kNormal = fLength > 1e-6f ? kNormal * (1.0f / fLength) : NiPoint3::ZERO;
  m_fConstant = m_kNormal.Dot(kP0);
}

char* NiPlane::GetDebugString(const char* pcName) const {
  return NiMakeDebugText(std::strlen(pcName) + 56, "(%g,%g,%g), %g", static_cast<double>(m_kNormal.x),
                         static_cast<double>(m_kNormal.y), static_cast<double>(m_kNormal.z),
                         static_cast<double>(m_fConstant));
}
