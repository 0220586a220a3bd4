#pragma once
// Velocity 0 moves the box, velocity 1 the capsule.
#include "engine/collision/NiContactFinder.h"

class NiBoxBV;
class NiCapsuleBV;

class NiCapsuleBoxContactFinder : public NiContactFinder {
 public:
  NiCapsuleBoxContactFinder(const NiBoxBV& kBox, const NiCapsuleBV& kCapsule, float fMaxTime, float fStep,
                            float fTolerance, int32_t iMaxIterations);

 protected:
  float Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) override;
  // The closest box point and the normal of the box feature it lies on.
  void ComputeContact(const NiPoint3& kV0, const NiPoint3& kV1) override;

 private:
  const NiBoxBV& m_kBox;
  const NiCapsuleBV& m_kCapsule;
  float m_fScale;
  float m_afS[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
};
