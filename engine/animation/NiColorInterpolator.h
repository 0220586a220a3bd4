/*
 * Binds the shared key interpolator template to the colour types and answers colour queries. The
 * constructors start it from a pose colour, from key data or from neither, with UnsetColor
 * standing in for a pose that is not given.
 */
#pragma once
// An RGBA colour from colour keys, or a constant pose colour without keys.
#include "engine/animation/NiColorData.h"
#include "engine/animation/NiColorKey.h"
#include "engine/animation/NiTKeyInterpolator.h"
#include "engine/system/NiColorA.h"

class NiColorInterpolator : public NiTKeyInterpolator<NiColorA, NiColorData, NiColorKey, NiAnimationKey::COLORKEY> {
  NiDeclareTypeRecord

 public:
  NiColorInterpolator()
      : NiColorInterpolator(UnsetColor()) {}
  explicit NiColorInterpolator(const NiColorA& kPoseValue) : NiTKeyInterpolator(kPoseValue, nullptr, UnsetColor()) {}
  explicit NiColorInterpolator(NiColorData* pkData) : NiTKeyInterpolator(UnsetColor(), pkData, UnsetColor()) {}

  bool UpdateColor(float fTime, NiObjectNET* pkTarget, NiColorA& kValue) override;
  bool SupportsColor() const override { return true; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Four INVALID_FLOAT components mark a colour as not set. It is static because the constructors
  // call it before the base class has been constructed.
  static NiColorA UnsetColor() { return NiColorA(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT); }
};
