#pragma once
// Rotation, translation and uniform scale. A new transform holds zeros;
// callers that need the identity set it with MakeIdentity.
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"

class NiTransform {
 public:
  void MakeIdentity();

  bool operator==(const NiTransform& kT) const;
  bool operator!=(const NiTransform& kT) const { return !(*this == kT); }
  // This transform applied after the other (parent times child).
  NiTransform operator*(const NiTransform& kT) const;
  // Rotation M times the point, scaled, plus the translation.
  NiPoint3 operator*(const NiPoint3& kP) const { return m_Rotate * kP * m_fScale + m_Translate; }

  void Invert(NiTransform& kInverse) const;
  // t <= 0 gives a, t >= 1 gives b; between them scale and translation blend
  // linearly and the rotation by spherical interpolation.
  static void Interpolate(float fT, const NiTransform& kA, const NiTransform& kB, NiTransform& kOut);

  NiMatrix3 m_Rotate;
  NiPoint3 m_Translate;
  float m_fScale = 0.0f;
};
