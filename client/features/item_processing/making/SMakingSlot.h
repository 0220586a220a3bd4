#pragma once
// A material dropped into the making window, or an item of the result group
// on show: its slot or entry index, its count, its bag position (empty for
// results) and the item.
#include <cstdint>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

struct SMakingSlot {
  int32_t iIndex = 0;
  int32_t iCount = 0;
  SItemPos kPos;
  QdBase_Item kItem;
};
