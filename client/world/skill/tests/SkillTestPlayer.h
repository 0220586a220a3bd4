#pragma once
// The local player's unit for the skill tests: a controlled unit whose
// level, class and skill points the test sets directly.
#include "rules/units/QdControlUnit.h"

class SkillTestPlayer : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return UT_PLAYER; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
  // Level and class in the unit's own fields, others as abilities.
  void SetBase(uint16_t type, int32_t value) {
    if (!SetBaseValue(type, value)) SetAbil(type, value, false, false);
  }
};
