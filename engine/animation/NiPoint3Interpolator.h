#pragma once
// A point (a position, or a colour of three floats) from position keys, or a
// constant pose value without keys.
#include "engine/animation/NiPosData.h"
#include "engine/animation/NiPosKey.h"
#include "engine/animation/NiTKeyInterpolator.h"

class NiPoint3Interpolator : public NiTKeyInterpolator<NiPoint3, NiPosData, NiPosKey, NiAnimationKey::POSKEY> {
  NiDeclareTypeRecord

 public:
  NiPoint3Interpolator() : NiPoint3Interpolator(NiPoint3(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT)) {}
  explicit NiPoint3Interpolator(const NiPoint3& kPoseValue) : NiTKeyInterpolator(kPoseValue, nullptr, NiPoint3(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT)) {}
  explicit NiPoint3Interpolator(NiPosData* pkData) : NiTKeyInterpolator(NiPoint3(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT), pkData, NiPoint3(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT)) {}

  bool UpdatePoint3(float fTime, NiObjectNET* pkTarget, NiPoint3& kValue) override;
  bool SupportsPoint3() const override { return true; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
