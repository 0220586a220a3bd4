#pragma once
// Switches its modifier on and off: the modifier's SetActive is called
// only when the value changes.
#include "engine/particles/NiPSysModifierBoolCtlr.h"

class NiPSysModifierActiveCtlr : public NiPSysModifierBoolCtlr {
  NiDeclareTypeRecord

      public : NiPSysModifierActiveCtlr() = default;
  explicit NiPSysModifierActiveCtlr(const char* pcModifierName) : NiPSysModifierBoolCtlr(pcModifierName) {}

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  bool ReadModifierValue(bool& bValue) const override;
  void WriteModifierValue(bool bValue) override;
};
