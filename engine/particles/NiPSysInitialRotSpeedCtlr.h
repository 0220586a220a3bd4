/*
 * Adapts the float controller base to the rotation modifier's speed setting; the value hooks are
 * protected because they serve the base class and are not meant to be called from outside.
 */
#pragma once
// Animates a rotation modifier's initial rotation speed.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysInitialRotSpeedCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysInitialRotSpeedCtlr() = default;
  explicit NiPSysInitialRotSpeedCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
