/*
 * Declares a float controller that drives one value of a field modifier and takes its binding and
 * shared state from the base class.
 */
#pragma once
// Animates a field's magnitude.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysFieldMagnitudeCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysFieldMagnitudeCtlr() = default;
  explicit NiPSysFieldMagnitudeCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // Gives false, with fValue unchanged, when no field is bound.
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
