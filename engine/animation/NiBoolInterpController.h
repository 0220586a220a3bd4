#pragma once
// A single-interpolator controller of a bool of its target.
#include "engine/animation/NiSingleInterpController.h"

class NiBoolInterpController : public NiSingleInterpController {
  NiDeclareTypeRecord

 public:
  // The target's current bool; left unchanged when there is none.
  virtual void GetTargetBoolValue(bool& bValue) const = 0;

  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  // Only bool interpolators (and their kinds) take the pose.
  void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiBoolInterpController() = default;
  // The interpolator's bool at the update's scaled time, when this update
  // evaluates it and it gives one.
  bool UpdateBoolValue(float fTime, bool& bValue);
};
