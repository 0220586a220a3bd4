/*
 * Binds the key interpolator template to float keys and reports that floats are supported, which
 * is what the float controllers check before they accept an interpolator.
 */
#pragma once
// A float from float keys, or a constant pose value without keys.
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiTKeyInterpolator.h"

class NiFloatInterpolator : public NiTKeyInterpolator<float, NiFloatData, NiFloatKey, NiAnimationKey::FLOATKEY> {
  NiDeclareTypeRecord

 public:
  // Starts with INVALID_FLOAT as the pose and no key data, the same state that a null pkData gives
  // below.
  NiFloatInterpolator() : NiFloatInterpolator(INVALID_FLOAT) {}
  explicit NiFloatInterpolator(float fPoseValue) : NiTKeyInterpolator(fPoseValue, nullptr, INVALID_FLOAT) {}
  explicit NiFloatInterpolator(NiFloatData* pkData) : NiTKeyInterpolator(INVALID_FLOAT, pkData, INVALID_FLOAT) {}

  bool UpdateFloat(float fTime, NiObjectNET* pkTarget, float& fValue) override;
  bool SupportsFloat() const override { return true; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
