#pragma once
// Script services whose local player is what a test sets (null for none).
#include "client/uiscript/QdUIScriptServices.h"

class TooltipTestPlayer : public QdUIScriptServices {
 public:
  CUnit* PlayerUnit() override { return player; }
  CUnit* player = nullptr;
};
