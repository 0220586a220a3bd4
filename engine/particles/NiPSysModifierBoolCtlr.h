#pragma once
// A modifier controller that writes a bool from its interpolator into its
// modifier each update.
#include "engine/particles/NiPSysModifierCtlr.h"

class NiPSysModifierBoolCtlr : public NiPSysModifierCtlr {
  NiDeclareTypeRecord

      public : void
               Update(float fTime) override;

  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;

  // Files before 10.1.0.104 link bool key data after the name: it becomes a
  // timeline interpolator at link time.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiPSysModifierBoolCtlr() = default;
  explicit NiPSysModifierBoolCtlr(const char* pcModifierName) : NiPSysModifierCtlr(pcModifierName) {}

  // False (and nothing read) without a bound modifier.
  virtual bool ReadModifierValue(bool& bValue) const = 0;
  virtual void WriteModifierValue(bool bValue) = 0;
};
