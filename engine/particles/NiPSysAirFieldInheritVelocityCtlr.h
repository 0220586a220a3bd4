#pragma once
// Animates how much of its object's velocity an air field passes on, clamped to [0, 1].
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysAirFieldInheritVelocityCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysAirFieldInheritVelocityCtlr() = default;
  explicit NiPSysAirFieldInheritVelocityCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
