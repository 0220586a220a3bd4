#pragma once
// One numbered system inventory window: the items the server handed over
// in arrival order (a taken item stays as an empty one, so the others keep
// their places), when it was made and when it expires (application
// seconds), and how many items are still in it.
#include <cstdint>
#include <vector>

#include "rules/items/QdBase_Item.h"

struct SSystemInventory {
  uint32_t uiNo = 0;
  std::vector<QdBase_Item> kItems;
  float fCreateTime = 0.0f;
  float fExpireTime = 0.0f;
  int32_t iItemCount = 0;
};
