#pragma once
// The skill tree of the skill window.
#include <cstdint>

class CUnit;
class ScriptObject;

class ISkillTreePort {
 public:
  virtual ~ISkillTreePort() = default;

  // Rebuilds the tree from the player's class and learned skills.
  virtual void Reanalyse(CUnit& player) = 0;
  virtual void ResetNodeValues() = 0;
  // Stores the learned value in the skill's node; false without a node.
  virtual bool SetNodeValue(int32_t skillNo, int32_t value) = 0;
  virtual void SetRemainSkillPoint(int32_t points) = 0;
  // The first basic-combo entry of the key whose level equals the level and
  // whose class mask holds the class, as its script value; false when none.
  virtual bool FindBasicComboAlarm(int32_t comboKey, int32_t level, int32_t classNo, ScriptObject& entry) = 0;
};
