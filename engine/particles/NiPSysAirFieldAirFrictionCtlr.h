/*
 * Adapts the general float controller for modifiers to a single air field setting. The overrides
 * supply the accepted target kind and the access to the value; the modifier name goes to the base
 * class.
 */
#pragma once
// Animates an air field's friction, clamped to [0, 1].
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysAirFieldAirFrictionCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysAirFieldAirFrictionCtlr() = default;
  explicit NiPSysAirFieldAirFrictionCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
