#pragma once
// Drives the float of a named float extra data of its target.
#include "engine/animation/NiExtraDataController.h"

class NiFloatExtraDataController : public NiExtraDataController {
  NiDeclareTypeRecord

 public:
  explicit NiFloatExtraDataController(const NiFixedString& kName = NiFixedString())
      : NiExtraDataController(kName) {}

  void Update(float fTime) override;
  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Files before 10.1.0.104 link old float data; linking puts a float
  // interpolator over it.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // The extra data's float; 0 without float extra data.
  float GetTargetFloat() const;
};
