#pragma once
// Drives the colour of a named colour extra data of its target.
#include "engine/animation/NiExtraDataController.h"
#include "engine/system/NiColorA.h"

class NiColorExtraDataController : public NiExtraDataController {
  NiDeclareTypeRecord

 public:
  explicit NiColorExtraDataController(const NiFixedString& kName = NiFixedString())
      : NiExtraDataController(kName) {}

  void Update(float fTime) override;
  // A colour interpolator holding the extra data's colour.
  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Files before 10.1.0.104 link old colour data; linking puts a colour
  // interpolator over it.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // The extra data's colour; (0, 0, 0, 0) without colour extra data.
  NiColorA GetTargetColor() const;
};
