/*
 * Declares a float controller without fields of its own, whose overrides name the emitter as
 * target and give access to one value.
 */
#pragma once
// Animates the emitter's planar angle spread.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysEmitterPlanarAngleVarCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysEmitterPlanarAngleVarCtlr() = default;
  explicit NiPSysEmitterPlanarAngleVarCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(float& fValue) const override;
  // Has no effect while no emitter is bound.
  void WriteModifierValue(float fValue) override;
};
