#pragma once
// The skill window's tree as the state handlers refresh it. A node's value
// is its current skill number; the handlers rebuild the tree after setting
// values, so a node reset to 0 never stays so.
#include "client/net/ports/ISkillTreePort.h"

class DispatchSkillTree : public ISkillTreePort {
 public:
  void Reanalyse(CUnit& player) override;
  void ResetNodeValues() override;
  bool SetNodeValue(int32_t skillNo, int32_t value) override;
  void SetRemainSkillPoint(int32_t points) override;
  // The combo key is the weapon type of the basic combo table; the entry
  // reaches the script as its combo number.
  bool FindBasicComboAlarm(int32_t comboKey, int32_t level, int32_t classNo, ScriptObject& entry) override;
};
