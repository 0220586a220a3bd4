/*
 * Declares a float controller aimed at a field modifier instead of an emitter, with binding and
 * shared state left to the base class.
 */
#pragma once
// Animates a field's attenuation.
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysFieldAttenuationCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysFieldAttenuationCtlr() = default;
  explicit NiPSysFieldAttenuationCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(float& fValue) const override;
  // Skips the write while no field is bound.
  void WriteModifierValue(float fValue) override;
};
