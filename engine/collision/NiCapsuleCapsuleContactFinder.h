/*
 * Declares the contact finder for two moving capsules, which refers to the caller's volumes and
 * keeps the closest segment parameters between its two overrides.
 */
#pragma once
// Velocity 0 moves capsule 0, velocity 1 capsule 1.
#include "engine/collision/NiContactFinder.h"

class NiCapsuleBV;

class NiCapsuleCapsuleContactFinder : public NiContactFinder {
 public:
  NiCapsuleCapsuleContactFinder(const NiCapsuleBV& kCapsule0, const NiCapsuleBV& kCapsule1, float fMaxTime,
                                float fStep, float fTolerance, int32_t iMaxIterations);

 protected:
  float Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) override;
  void ComputeContact(const NiPoint3& kV0, const NiPoint3& kV1) override;

 private:
  // Held by reference, so both volumes must outlive the finder.
  const NiCapsuleBV& m_kCapsule0;
  const NiCapsuleBV& m_kCapsule1;
  float m_fScale;
  // Written by Distance, read by ComputeContact.
  float m_fS = NO_VALUE;
  float m_fT = NO_VALUE;
};
