/*
 * Declares overrides only and no fields, so the spread being animated is held by the rotation
 * modifier alone and two controllers bound to the same modifier would write the same value.
 */
#pragma once
// Animates a rotation modifier's rotation angle spread.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysInitialRotAngleVarCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysInitialRotAngleVarCtlr() = default;
  explicit NiPSysInitialRotAngleVarCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
