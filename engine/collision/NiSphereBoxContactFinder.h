/*
 * Finds the contact of a moving box and a moving sphere by giving the general contact finder its
 * distance and contact steps.
 */
#pragma once
// Velocity 0 moves the box, velocity 1 the sphere.
#include "engine/collision/NiContactFinder.h"

class NiBoxBV;
class NiSphereBV;

class NiSphereBoxContactFinder : public NiContactFinder {
 public:
  NiSphereBoxContactFinder(const NiBoxBV& kBox, const NiSphereBV& kSphere, float fMaxTime, float fStep,
                           float fTolerance, int32_t iMaxIterations);

 protected:
  float Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) override;
  void ComputeContact(const NiPoint3& kV0, const NiPoint3& kV1) override;

 private:
  // Both volumes are held by reference and must outlive the finder.
  const NiBoxBV& m_kBox;
  const NiSphereBV& m_kSphere;
  float m_fScale;
  // Box parameters of the nearest point, rewritten by each Distance call.
  float m_afS[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
};
