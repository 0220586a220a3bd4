#pragma once
// Script services whose local player is what a test sets (null for none);
// the player has an inventory unless the test says otherwise.
#include "client/uiscript/QdUIScriptServices.h"

class TooltipTestPlayer : public QdUIScriptServices {
 public:
  CUnit* PlayerUnit() override { return player; }
  bool HasInventory() override { return player != nullptr && inventory; }
  CUnit* player = nullptr;
  bool inventory = true;
};
