#pragma once
// Velocity 0 moves the capsule, velocity 1 the triangle.
#include "engine/collision/NiContactFinder.h"
#include "engine/collision/NiTriangle.h"

class NiCapsuleBV;

class NiCapsuleTriangleContactFinder : public NiContactFinder {
 public:
  NiCapsuleTriangleContactFinder(const NiCapsuleBV& kCapsule, const NiPoint3& kVert0, const NiPoint3& kVert1,
                                 const NiPoint3& kVert2, float fMaxTime, float fStep, float fTolerance,
                                 int32_t iMaxIterations);

 protected:
  float Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) override;
  // The closest triangle point and the triangle's reversed normal.
  void ComputeContact(const NiPoint3& kV0, const NiPoint3& kV1) override;

 private:
  const NiCapsuleBV& m_kCapsule;
  NiTriangle m_kTriangle;
  float m_fScale;
  float m_fS = NO_VALUE;
  float m_fT = NO_VALUE;
};
