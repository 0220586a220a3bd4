/*
 * Declares a float controller that reaches one emitter value through a protected read and write
 * pair, leaving binding to the base class.
 */
#pragma once
// Animates the emitter's planar angle.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysEmitterPlanarAngleCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysEmitterPlanarAngleCtlr() = default;
  explicit NiPSysEmitterPlanarAngleCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // Reports a missing emitter by returning false, without touching fValue.
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
