/*
 * Declares a float controller that adds no state to its base class and overrides what depends on
 * the emitter and on the value it drives.
 */
#pragma once
// Animates the emitter's particle life span.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysEmitterLifeSpanCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysEmitterLifeSpanCtlr() = default;
  explicit NiPSysEmitterLifeSpanCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // Check the result before using fValue, which is not set on false.
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
