#pragma once
// One row of the jewel constellation: a product and the jewels it costs;
// the top row repeats the first row's product alone.
#include <cstdint>
#include <vector>

#include "client/features/gemstore/SJewelCost.h"

struct STreeRow {
  int32_t iItemNo = 0;
  int32_t iCount = 0;
  int32_t iOrderIndex = 0;
  uint8_t byTop = 0;
  std::vector<SJewelCost> kCosts;
};
