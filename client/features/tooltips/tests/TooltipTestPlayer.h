#pragma once
// Script services whose local player is what a test sets (null for none);
// the player has an inventory unless the test says otherwise.
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/units/QdControlUnit.h"

class TooltipTestPlayer : public QdUIScriptServices {
 public:
  CUnit* PlayerUnit() override { return player; }
  bool HasInventory() override { return player != nullptr && inventory; }
  UIOptionAccess* Options() override { return options; }
  CUnit* player = nullptr;
  UIOptionAccess* options = nullptr;
  bool inventory = true;
};

// A player unit with a learned-skill set.
class SkilledPlayer : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return UT_PLAYER; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
};
