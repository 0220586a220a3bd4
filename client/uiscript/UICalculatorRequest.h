#pragma once
// What a window asks the quantity calculator: the mode tells the feature
// that confirms the number (1 buy from a shop list, 2 sell to a shop, 4
// split a stack, 7 sell to the stock shop), the amount is the unit price.
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/items/SItemPos.h"

struct UICalculatorRequest {
  int32_t mode = 0;
  int64_t amount = 0;
  Kt::GUID guid;
  int32_t itemNo = 0;
  SItemPos position;
  // The calculator's maximum.
  int32_t count = 100;
};
