#pragma once
// One of the costume mix's five slots: a copy of the inventory item, where
// it lies and the mix points it adds.
#include <cstdint>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

struct SCostumeMixSlot {
  QdBase_Item item;
  SItemPos pos;
  uint8_t filled = 0;
  int32_t mixPoint = 0;
};
