#pragma once
// An article the player is about to register in the own shop, as the
// registration window fills it.
#include <cstdint>

#include "rules/items/SItemPos.h"

struct tagShopRegItem {
  SItemPos kItemPos;
  uint8_t byMoneyType = 0;
  int64_t i64Price = 0;
  uint8_t bySpecialType = 0;
  uint16_t wCount = 0;
};
