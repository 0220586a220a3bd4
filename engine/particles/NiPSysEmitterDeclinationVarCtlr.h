/*
 * Declares a float controller with no fields of its own: the overrides supply the target kind and
 * the access to one emitter value.
 */
#pragma once
// Animates the emitter's declination spread.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysEmitterDeclinationVarCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysEmitterDeclinationVarCtlr() = default;
  explicit NiPSysEmitterDeclinationVarCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // False means that no emitter is bound and fValue is unchanged.
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
