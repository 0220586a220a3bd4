#pragma once
// A single-interpolator controller of a point of its target (a position, or
// a colour of three floats).
#include "engine/animation/NiSingleInterpController.h"
#include "engine/system/NiPoint3.h"

class NiPoint3InterpController : public NiSingleInterpController {
  NiDeclareTypeRecord

 public:
  // The target's current point; left unchanged when there is none.
  virtual void GetTargetPoint3Value(NiPoint3& kValue) const = 0;

  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  // Only point3 interpolators (and their kinds) take the pose.
  void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiPoint3InterpController() = default;
  // The interpolator's point at the update's scaled time, when this update
  // evaluates it and it gives one.
  bool UpdatePoint3Value(float fTime, NiPoint3& kValue);

  // The colour kinds' flags: their own field from 10.0.1.2 on, bits above
  // the time controller's five in older files' flag word.
  static uint16_t LoadColorFlags(NiNIFStream& kStream, uint16_t usOldMask);
  // Files before 10.1.0.104 link old position keys: linking puts a
  // collapsed point interpolator over them.
  void LinkOldPositionData(NiNIFStream& kStream);
};
