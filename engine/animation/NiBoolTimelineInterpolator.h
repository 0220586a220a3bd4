#pragma once
// A bool interpolator that never lets a short pulse between two updates go
// unseen: when the keys give the same value as at the previous update, a
// key of the opposite value passed over in between (also across a loop's
// wrap) gives that opposite value once.
#include "engine/animation/NiBoolInterpolator.h"

class NiBoolTimelineInterpolator : public NiBoolInterpolator {
  NiDeclareTypeRecord

 public:
  NiBoolTimelineInterpolator() = default;
  explicit NiBoolTimelineInterpolator(bool bPoseValue) : NiBoolInterpolator(bPoseValue) {}
  explicit NiBoolTimelineInterpolator(NiBoolData* pkData) : NiBoolInterpolator(pkData) {}

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void ComputeValue(float fTime) override;

 private:
  // Whether a key of the value lies strictly between the two indices,
  // walking forward and wrapping past the end.
  bool PassedOver(uint32_t uiFrom, uint32_t uiTo, bool bValue) const;

  uint32_t m_uiPreviousIdx = 0;
  bool m_bPreviousValue = false;
};
