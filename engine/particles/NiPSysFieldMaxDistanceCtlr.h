/*
 * Declares a float controller for one value of a field modifier; the read and write overrides
 * reach the field through the base class binding.
 */
#pragma once
// Animates a field's maximum distance (and its square).
#include "engine/particles/NiPSysModifierFloatCtlr.h"

class NiPSysFieldMaxDistanceCtlr : public NiPSysModifierFloatCtlr {
  NiDeclareTypeRecord

      public : NiPSysFieldMaxDistanceCtlr() = default;
  explicit NiPSysFieldMaxDistanceCtlr(const char* pcModifierName) : NiPSysModifierFloatCtlr(pcModifierName) {}

  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // A false result means no bound field and an untouched fValue.
  bool ReadModifierValue(float& fValue) const override;
  void WriteModifierValue(float fValue) override;
};
