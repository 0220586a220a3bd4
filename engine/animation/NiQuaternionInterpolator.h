#pragma once
// A rotation from rotation keys (the Euler kind included), or a constant pose
// value without keys.
#include "engine/animation/NiRotData.h"
#include "engine/animation/NiRotKey.h"
#include "engine/animation/NiTKeyInterpolator.h"

class NiQuaternionInterpolator : public NiTKeyInterpolator<NiQuaternion, NiRotData, NiRotKey, NiAnimationKey::ROTKEY> {
  NiDeclareTypeRecord

 public:
  NiQuaternionInterpolator() : NiQuaternionInterpolator(NiQuaternion(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT)) {}
  explicit NiQuaternionInterpolator(const NiQuaternion& kPoseValue) : NiTKeyInterpolator(kPoseValue, nullptr, NiQuaternion(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT)) {}
  explicit NiQuaternionInterpolator(NiRotData* pkData) : NiTKeyInterpolator(NiQuaternion(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT), pkData, NiQuaternion(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT)) {}

  bool UpdateQuaternion(float fTime, NiObjectNET* pkTarget, NiQuaternion& kValue) override;
  bool SupportsQuaternion() const override { return true; }
  // Euler keys take their range from the axes that have keys.
  void GetKeyTimeRange(float& fBegin, float& fEnd) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
