/*
 * Declares a float controller that relies on its base class for the bound modifier and overrides
 * the parts specific to the emitter and its value.
 */
#pragma once
// Animates the emitter's launch speed.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysEmitterSpeedCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysEmitterSpeedCtlr() = default;
  explicit NiPSysEmitterSpeedCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // On false, fValue still holds the caller's value.
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
