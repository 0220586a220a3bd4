/*
 * Declares a float controller that finds its emitter through the base class and overrides the
 * target check, cloning, debug output and value access.
 */
#pragma once
// Animates the emitter's declination.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysEmitterDeclinationCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysEmitterDeclinationCtlr() = default;
  explicit NiPSysEmitterDeclinationCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // fValue is set only when the result is true.
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
