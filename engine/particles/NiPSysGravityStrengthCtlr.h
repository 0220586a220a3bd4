/*
 * Gives the float controller base a typed pair of hooks, one reading and one writing the strength,
 * so that the base needs no knowledge of the gravity modifier's own interface.
 */
#pragma once
// Animates a gravity modifier's strength.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysGravityStrengthCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysGravityStrengthCtlr() = default;
  explicit NiPSysGravityStrengthCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
