/*
 * Narrows the general float controller to one property of a rotation modifier by overriding the
 * target check and the value hooks; the angle itself lives in the modifier, not in the controller.
 */
#pragma once
// Animates a rotation modifier's initial rotation angle.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysInitialRotAngleCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysInitialRotAngleCtlr() = default;
  explicit NiPSysInitialRotAngleCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
