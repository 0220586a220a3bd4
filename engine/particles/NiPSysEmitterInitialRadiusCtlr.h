/*
 * Declares a float controller whose binding and shared state live in the base class, with
 * overrides that aim it at one emitter value.
 */
#pragma once
// Animates the emitter's initial particle radius.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysEmitterInitialRadiusCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysEmitterInitialRadiusCtlr() = default;
  explicit NiPSysEmitterInitialRadiusCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(float& fValue) const override;
  // Does nothing while no emitter is bound, and returns no sign of that.
  void WriteModifierValue(float fValue) override;
};
