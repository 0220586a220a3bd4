/*
 * Declares the contact finder for a moving capsule and a moving sphere, which refers to the
 * caller's volumes and keeps one segment parameter between its overrides.
 */
#pragma once
// Velocity 0 moves the capsule, velocity 1 the sphere.
#include "engine/collision/NiContactFinder.h"

class NiCapsuleBV;
class NiSphereBV;

class NiCapsuleSphereContactFinder : public NiContactFinder {
 public:
  NiCapsuleSphereContactFinder(const NiCapsuleBV& kCapsule, const NiSphereBV& kSphere, float fMaxTime, float fStep,
                               float fTolerance, int32_t iMaxIterations);

 protected:
  float Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) override;
  void ComputeContact(const NiPoint3& kV0, const NiPoint3& kV1) override;

 private:
  // Held by reference, so both volumes must outlive the finder.
  const NiCapsuleBV& m_kCapsule;
  const NiSphereBV& m_kSphere;
  float m_fScale;
  // Written by Distance, read by ComputeContact.
  float m_fS = NO_VALUE;
};
