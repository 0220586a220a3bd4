/*
 * Ties the float controller base to the speed spread of a rotation modifier; the constructor
 * taking a modifier name passes it straight to the base, which does the binding used by the hooks.
 */
#pragma once
// Animates a rotation modifier's rotation speed spread.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysInitialRotSpeedVarCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysInitialRotSpeedVarCtlr() = default;
  explicit NiPSysInitialRotSpeedVarCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
