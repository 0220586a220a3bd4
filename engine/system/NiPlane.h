#pragma once
// A plane as unit normal and constant: the points X of the plane satisfy
// X . normal = constant.
#include "engine/system/NiPoint3.h"

class NiPlane {
 public:
  NiPlane() = default;
  NiPlane(const NiPoint3& kNormal, float fConstant) : m_kNormal(kNormal), m_fConstant(fConstant) {}
  NiPlane(const NiPoint3& kNormal, const NiPoint3& kPoint) : m_kNormal(kNormal), m_fConstant(kNormal.Dot(kPoint)) {}
  // Through three points; the zero normal when they are (nearly) collinear.
  NiPlane(const NiPoint3& kP0, const NiPoint3& kP1, const NiPoint3& kP2);

  bool operator==(const NiPlane& kP) const { return m_kNormal == kP.m_kNormal && m_fConstant == kP.m_fConstant; }
  bool operator!=(const NiPlane& kP) const { return !(*this == kP); }

  // Signed distance of a point: positive on the side the normal faces.
  float Distance(const NiPoint3& kPoint) const { return m_kNormal.Dot(kPoint) - m_fConstant; }

  // "(nx,ny,nz), constant"; the buffer is sized from the name.
  char* GetDebugString(const char* pcName) const;

  NiPoint3 m_kNormal;
  float m_fConstant = 0.0f;
};
