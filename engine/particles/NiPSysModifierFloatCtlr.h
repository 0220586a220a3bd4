#pragma once
// A modifier controller that writes a float from its interpolator into one
// parameter of its modifier each update. The kinds say which modifiers
// they accept and which parameter they read and write.
#include "engine/particles/NiPSysModifierCtlr.h"

class NiPSysModifierFloatCtlr : public NiPSysModifierCtlr {
  NiDeclareTypeRecord

      public : void
               Update(float fTime) override;

  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;

  // Files before 10.1.0.104 link float key data after the name: it becomes
  // a float interpolator at link time.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiPSysModifierFloatCtlr() = default;
  explicit NiPSysModifierFloatCtlr(const char* pcModifierName) : NiPSysModifierCtlr(pcModifierName) {}

  // The parameter's current value; false (and nothing read) without a bound
  // modifier of the kind.
  virtual bool ReadModifierValue(float& fValue) const = 0;
  // Nothing happens without a bound modifier of the kind.
  virtual void WriteModifierValue(float fValue) = 0;
  // The base test, and the named modifier of the candidate is of the kind.
  bool AcceptsTargetOfKind(NiObjectNET* pkTarget, const NiTypeRecord* pkKind) const;
};
